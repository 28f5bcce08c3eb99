/*
 * Converts logged run actions to and from JSON objects. loggedActionJson writes the frame, then
 * lets Writer, visiting the action variant, add the one key that names the action, with floats as
 * exact %a text. readLoggedAction checks the object's shape, matches its other key against the
 * known action names and passes it to readAction. readAction reads the simple settings and hands
 * the sphere edits to readEdit, and every failure goes through strict_json's refuse with the place
 * where it was found.
 */
#include "run_action_json.h"

#include "strict_json.h"

#include <cmath>
#include <cstdio>

using nlohmann::ordered_json;
using namespace strict_json;
using namespace run_actions;

namespace {

std::string hexFloat(double value) {
    char text[64];
    // %a writes the value's exact bits in hexadecimal, so reading it back gives the same number.
    // Its radix point follows LC_NUMERIC, which is why runText and parseRun hold ClassicNumbers.
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

ordered_json hexTriple(const std::array<float, 3>& v) {
    return ordered_json::array({hexFloat(v[0]), hexFloat(v[1]), hexFloat(v[2])});
}

// The key and value of each action.
struct Writer {
    // The object being written; loggedActionJson has already put "frame" in it, and ordered_json
    // keeps that key first.
    ordered_json& out;

    void operator()(const ArrowLength& a) const { out["arrowLength"] = hexFloat(a.value); }
    void operator()(const Strength& a) const { out["strength"] = hexFloat(a.value); }
    void operator()(const Radius& a) const { out["radius"] = hexFloat(a.value); }
    void operator()(const SphereCount& a) const { out["count"] = a.requested; }
    void operator()(const Chase& a) const { out["chase"] = a.state; }
    void operator()(const PlanetTextures& a) const { out["planetTextures"] = a.state; }
    void operator()(const StopAll&) const { out["stopAll"] = true; }
    void operator()(const StepsPerFrame& a) const { out["stepsPerFrame"] = a.steps; }
    void operator()(const TrailsOn& a) const { out["trails"] = a.on; }
    void operator()(const TrailLength& a) const { out["trailLength"] = a.positions; }
    void operator()(const Pick& a) const { out["pick"] = a.sphere; }
    void operator()(const ChaseSphere& a) const { out["chaseSphere"] = a.sphere; }
    // The sphere is written whole: its index, its position and momentum as exact float triples,
    // and its charge.
    void operator()(const InsertSphere& a) const {
        const QVSphere& s = a.sphere;
        out["insertSphere"] = {{"index", a.index},
                               {"position", hexTriple({s.x(), s.y(), s.z()})},
                               {"momentum", hexTriple({s.px(), s.py(), s.pz()})},
                               {"charge", s.electricCharge()}};
    }
    void operator()(const AddSphere& a) const {
        out["addSphere"] = {{"position", hexTriple(a.position)}, {"charge", a.charge}};
    }
    void operator()(const DeleteSphere& a) const { out["deleteSphere"] = a.index; }
    void operator()(const MoveSphere& a) const {
        out["moveSphere"] = {{"index", a.index}, {"position", hexTriple(a.position)}};
    }
    void operator()(const SphereCharge& a) const {
        out["sphereCharge"] = {{"index", a.index}, {"charge", a.charge}};
    }
    void operator()(const SphereMomentum& a) const {
        out["sphereMomentum"] = {{"index", a.index}, {"momentum", hexTriple(a.momentum)}};
    }
    void operator()(const Orbit& a) const {
        out["orbit"] = {{"yaw", hexFloat(a.yawDegrees)},
                        {"pitch", hexFloat(a.pitchDegrees)},
                        {"distance", hexFloat(a.distance)}};
    }
};

// INT32_MIN..INT32_MAX, so the cast to int never truncates.
int anyInt(const json& value, const std::string& where) {
    return static_cast<int>(wholeNumber(value, where, INT32_MIN, INT32_MAX));
}

// From 0 to last. Callers pass maxSpheres - 1, so an index is checked against the largest possible
// run, not against the sphere count at that frame.
int sphereIndex(const json& value, const std::string& where, int last) {
    return static_cast<int>(wholeNumber(value, where, 0, last));
}

// From -chargeLimit to chargeLimit, zero included.
int charge(const json& value, const std::string& where) {
    return static_cast<int>(wholeNumber(value, where, -chargeLimit, chargeLimit));
}

// Each of the three components must be an exact float whose size is at most limit. A refusal names
// the component, so "actions[4].moveSphere.position" becomes "actions[4].moveSphere.position[2]".
std::array<float, 3> triple(const json& value, const std::string& where, float limit,
                            const char* limitName) {
    expectArray(value, where, 3);
    std::array<float, 3> out{};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string place = where + "[" + std::to_string(k) + "]";
        out[k] = exactFloat(value[k], place);
        if (std::fabs(out[k]) > limit) {
            refuse(place, limitName);
        }
    }
    return out;
}

std::array<float, 3> position(const json& value, const std::string& where) {
    // A position lies within half of boxSide of zero on every axis.
    return triple(value, where, boxSide / 2, "lies outside the box (-50 to 50)");
}

std::array<float, 3> momentum(const json& value, const std::string& where) {
    return triple(value, where, momentumLimit, "beyond the momentum limit (1e6)");
}

// The sphere edits. The last case needs no test of its own: readAction is only called with names
// from readLoggedAction's list, and every name but sphereMomentum is caught earlier, here or in
// readAction.
RunAction readEdit(const std::string& name, const json& v, const std::string& where) {
    if (name == "insertSphere") {
        expectKeys(v, where, {"index", "position", "momentum", "charge"});
        const auto p = position(v["position"], at(where, "position"));
        const auto m = momentum(v["momentum"], at(where, "momentum"));
        return InsertSphere{sphereIndex(v["index"], at(where, "index"), maxSpheres - 1),
                            QVSphere(p.data(), m.data(),
                                     static_cast<float>(charge(v["charge"], at(where, "charge"))))};
    }
    if (name == "addSphere") {
        expectKeys(v, where, {"position", "charge"});
        return AddSphere{position(v["position"], at(where, "position")),
                         charge(v["charge"], at(where, "charge"))};
    }
    if (name == "deleteSphere") {
        // deleteSphere's value is the bare index, not an object.
        return DeleteSphere{sphereIndex(v, where, maxSpheres - 1)};
    }
    if (name == "moveSphere") {
        expectKeys(v, where, {"index", "position"});
        return MoveSphere{sphereIndex(v["index"], at(where, "index"), maxSpheres - 1),
                          position(v["position"], at(where, "position"))};
    }
    if (name == "sphereCharge") {
        expectKeys(v, where, {"index", "charge"});
        return SphereCharge{sphereIndex(v["index"], at(where, "index"), maxSpheres - 1),
                            charge(v["charge"], at(where, "charge"))};
    }
    expectKeys(v, where, {"index", "momentum"});
    return SphereMomentum{sphereIndex(v["index"], at(where, "index"), maxSpheres - 1),
                          momentum(v["momentum"], at(where, "momentum"))};
}

RunAction readAction(const std::string& name, const json& v, const std::string& where) {
    if (name == "arrowLength") {
        return ArrowLength{exactFloat(v, where)};
    }
    if (name == "strength") {
        return Strength{exactFloat(v, where)};
    }
    if (name == "radius") {
        return Radius{exactFloat(v, where)};
    }
    if (name == "count") {
        return SphereCount{anyInt(v, where)};
    }
    if (name == "chase") {
        return Chase{anyInt(v, where)};
    }
    if (name == "planetTextures") {
        return PlanetTextures{anyInt(v, where)};
    }
    if (name == "stopAll") {
        // Anything but the boolean true is refused.
        if (v != true) {
            refuse(where, "expected true");
        }
        return StopAll{};
    }
    if (name == "stepsPerFrame") {
        return StepsPerFrame{anyInt(v, where)};
    }
    if (name == "trails") {
        return TrailsOn{boolean(v, where)};
    }
    if (name == "trailLength") {
        return TrailLength{anyInt(v, where)};
    }
    if (name == "pick") {
        return Pick{anyInt(v, where)};
    }
    if (name == "chaseSphere") {
        return ChaseSphere{anyInt(v, where)};
    }
    if (name == "orbit") {
        expectKeys(v, where, {"yaw", "pitch", "distance"});
        // Read through strtod (asFloat false), keeping double precision.
        return Orbit{exactNumber(v["yaw"], at(where, "yaw"), false),
                     exactNumber(v["pitch"], at(where, "pitch"), false),
                     exactNumber(v["distance"], at(where, "distance"), false)};
    }
    return readEdit(name, v, where);
}

} // namespace

// Writer adds exactly one key after "frame", so a written action has the two-key shape that
// readLoggedAction demands.
ordered_json loggedActionJson(const LoggedAction& logged) {
    ordered_json out = {{"frame", logged.frame}};
    std::visit(Writer{out}, logged.action);
    return out;
}

LoggedAction readLoggedAction(const json& value, const std::string& where) {
    // Every key that readAction accepts, in Writer's order. A key outside this list is refused as
    // an unknown action before readAction sees it.
    static const char* const names[] = {
        "arrowLength",    "strength",     "radius",         "count",     "chase",
        "planetTextures", "stopAll",      "stepsPerFrame",  "trails",    "trailLength",
        "pick",           "chaseSphere",  "insertSphere",   "addSphere", "deleteSphere",
        "moveSphere",     "sphereCharge", "sphereMomentum", "orbit"};
    // Exactly two keys, one of them frame, so the loop below meets exactly one other key.
    if (!value.is_object() || value.size() != 2 || !value.contains("frame")) {
        refuse(where, "expected {\"frame\": ..., and one action}");
    }
    // Frame 0 to INT64_MAX here; readActions in run_file.cpp further holds it to the run's
    // lastFrame.
    const long long frame = wholeNumber(value["frame"], at(where, "frame"), 0, INT64_MAX);
    for (const auto& item : value.items()) {
        if (item.key() == "frame") {
            continue;
        }
        for (const char* name : names) {
            if (item.key() == name) {
                // The name from the list also extends where, so "actions[3]" becomes
                // "actions[3].strength".
                return {frame, readAction(name, item.value(), at(where, name))};
            }
        }
        refuse(where, "unknown action " + quote(item.key()));
    }
    refuse(where, "expected an action");
}
