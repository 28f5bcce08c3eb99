#!/usr/bin/python3
"""The window as a screen reader sees it, through AT-SPI: names, roles and values in their own
units, and the Pause button and a check box operated by AT-SPI actions.

Run inside its own D-Bus session (dbus-run-session) on an X display:
    check_accessibility.py PATH_TO_BRELLUM
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

PATIENCE = 20  # seconds


def wait_for(what, condition):
    end = time.time() + PATIENCE
    while time.time() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    sys.exit("gave up waiting for " + what)


def brellum_application():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "brellum" and app.childCount > 0:
                return app
        return None
    return wait_for("the window in the accessibility tree", find)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def role_of(node):
    """The node's role, or None for an object gone since the walk (a menu item remade when
    its text changed: Undo names the last change)."""
    try:
        return node.getRoleName()
    except Exception:
        return None


def only(nodes, role, name):
    found = [n for n in nodes if role_of(n) == role and n.name == name]
    if len(found) != 1:
        sys.exit("expected one %s named %r, found %d" % (role, name, len(found)))
    return found[0]


def value_of(node):
    value = node.queryValue()
    return value.currentValue, value.minimumValue, value.maximumValue


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        sys.exit("%r offers %s, not %s" % (node.name, names, name))
    action.doAction(names.index(name))


def status_text(bar):
    return " ".join(child.name for child in bar)


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def main():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8",
               LC_ALL="C.UTF-8", LANGUAGE="",
               XDG_CONFIG_HOME=tempfile.mkdtemp(), XDG_STATE_HOME=tempfile.mkdtemp())
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        run_checks(brellum_application())
    finally:
        program.terminate()
        program.wait(10)
        launcher.terminate()
    if failures:
        sys.exit("\n".join(failures))
    print("the accessibility tree is as a screen reader needs it")


def run_checks(app):
    # One walk over the tree: each step of it is a call over D-Bus.
    nodes = list(walk(app))
    view = only(nodes, "canvas", "3D view")
    check("Arrow keys" in view.description, "the view says how to use it by keyboard")
    check(view.childCount == 0, "the view is one object, not nameless containers")

    # Values in the units that the readouts show, with their ranges.
    for name, expected in [("Arrow length", (5.0, 0.0, 20.0)),
                           ("Interaction strength", (10.0, 0.0, 100.0)),
                           ("Sphere radius", (1.0, 0.1, 5.0)),
                           ("Number of spheres", (100.0, 1.0, 300.0))]:
        got = value_of(only(nodes, "slider", name))
        check(all(abs(a - b) < 1e-9 for a, b in zip(got, expected)),
              "%s reads %s, not %s" % (name, got, expected))
    radius = only(nodes, "slider", "Sphere radius")
    readout = only(nodes, "label", "1.0")
    radius.queryValue().currentValue = 2.5
    wait_for("the radius readout to show 2.5", lambda: readout.name == "2.5")
    check(value_of(only(nodes, "spin button", "Trail length")) == (100.0, 10.0, 1000.0),
          "the trail length's value and range")
    combo = [n for n in nodes if role_of(n) == "combo box"][0]
    labels = [r.getTarget(0).name for r in combo.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == ["Steps per frame"], "the steps per frame box is labelled by its label")
    for name in ("Energy", "Speeds", "Charges"):
        check(any(n.name == name and n.description for n in nodes
                  if role_of(n) not in ("page tab", None)),
              "the %s plot has a name and says what it shows" % name)
    named = {"slider", "check box", "push button", "spin button", "canvas", "toggle button",
             "menu item", "page tab"}
    for node in nodes:
        check(role_of(node) not in named or node.name, "a nameless %s" % role_of(node))

    # The Pause button pauses and resumes by the screen reader's action, as by a click.
    bar = [n for n in nodes if role_of(n) == "status bar"][0]
    pause = only(nodes, "check box", "Pause")
    do_action(pause, "Toggle")
    wait_for("the status bar to say paused", lambda: "paused" in status_text(bar))
    check(pause.name == "Resume", "the button says what it does next")
    check(pause.getState().contains(pyatspi.STATE_CHECKED), "Resume shows pressed")
    do_action(pause, "Toggle")
    wait_for("the run to go on", lambda: "paused" not in status_text(bar))

    trails = only(nodes, "check box", "Trails")
    do_action(trails, "Toggle")
    wait_for("Trails to be ticked", lambda: trails.getState().contains(pyatspi.STATE_CHECKED))


if __name__ == "__main__":
    main()
