/*
 * Writes and reads run files, and turns a run's history into a recording and a recording back into
 * a running start. runText builds the text by hand around JSON pieces, so that the start scene and
 * each action sit on lines a person can read. parseRun reads the text back through readRunJson,
 * which checks the format, then the version, then every key in a fixed order. readRunOrSceneFile
 * reads a file once and tries the same text as a scene only when parseRun says it is no run at
 * all.
 */
#include "run_file.h"

#include "classic_numbers.h"
#include "limited_file.h"
#include "run_action_json.h"
#include "strict_json.h"

#include <nlohmann/json.hpp>

#include <cstdint>

using nlohmann::ordered_json;
using namespace strict_json;

namespace {

// The scene's text as the value of "start": indented one level further.
std::string indented(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Two spaces go after every newline but a final one, then trailing newlines are dropped.
        // "{\n  \"a\": 1\n}\n" becomes "{\n    \"a\": 1\n  }", ready to follow "start": one level
        // deeper.
        if (text[i] == '\n' && i + 1 < text.size()) {
            out += "  ";
        }
    }
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

Scene readStart(const json& value) {
    if (!value.is_object()) {
        refuse("start", "expected a scene");
    }
    std::string error;
    // The start object is dumped back to text and read by parseScene, so it meets every scene
    // rule. A refusal comes out prefixed, as in "start: count: must be from ...".
    std::optional<Scene> scene = parseScene(value.dump(), error);
    if (!scene) {
        refuse("start", error);
    }
    return std::move(*scene);
}

void readActions(const json& value, RunRecording& recording) {
    if (!value.is_array()) {
        refuse("actions", "expected a list");
    }
    recording.actions.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string where = "actions[" + std::to_string(i) + "]";
        LoggedAction logged = readLoggedAction(value[i], where);
        // Needs recording.lastFrame to be read already, which is why readRunJson reads lastFrame
        // before the actions.
        if (logged.frame > recording.lastFrame) {
            refuse(at(where, "frame"),
                   "after the last frame (" + std::to_string(recording.lastFrame) + ")");
        }
        // Equal frames are allowed, so several actions can share a frame and keep their listed
        // order.
        if (!recording.actions.empty() && logged.frame < recording.actions.back().frame) {
            refuse(at(where, "frame"), "before the action listed above it");
        }
        recording.actions.push_back(std::move(logged));
    }
}

RunRecording readRunJson(const json& root) {
    // The format first, so that another kind of file is told apart from a broken run.
    if (!root.is_object() || !root.contains("format") || root["format"] != runFormatName) {
        refuse("format", "this is not a Brellum run");
    }
    // A newer version may hold other keys: it is named before them.
    if (root.contains("version") && root["version"] != runFormatVersion) {
        // A version that is not a whole number is refused as such; only a whole one reaches the
        // unknown-version message.
        wholeNumber(root["version"], "version", INT64_MIN, INT64_MAX);
        refuse("version", "unknown version " + root["version"].dump() +
                              " (this Brellum reads version " + std::to_string(runFormatVersion) +
                              ")");
    }
    expectKeys(root, "",
               {"format", "version", "stepsPerFrame", "trails", "picked", "lastFrame", "start",
                "actions"});
    RunRecording recording;
    recording.start = readStart(root["start"]);
    recording.stepsPerFrame = static_cast<int>(
        wholeNumber(root["stepsPerFrame"], "stepsPerFrame", 1, Simulation::maxStepsPerFrame));
    const json& trails = root["trails"];
    expectKeys(trails, "trails", {"on", "length"});
    recording.trailsOn = boolean(trails["on"], "trails.on");
    recording.trailLength = static_cast<int>(
        wholeNumber(trails["length"], "trails.length", Trails::minLength, Trails::maxLength));
    // Read after start because the range depends on the start's sphere count: -1 up to
    // numberOfSpheres - 1.
    recording.picked = static_cast<int>(
        wholeNumber(root["picked"], "picked", -1, recording.start.simulation.numberOfSpheres - 1));
    recording.lastFrame = wholeNumber(root["lastFrame"], "lastFrame", 0, maxRunFrames);
    readActions(root["actions"], recording);
    return recording;
}

} // namespace

RunRecording recordingOf(const RunHistory& history, const std::string& title,
                         const std::string& notes) {
    const Run::Snapshot& start = history.start();
    RunRecording recording;
    recording.start.simulation = start.sim;
    recording.start.view = viewOf(start.orbit);
    recording.start.title = title;
    recording.start.notes = notes;
    recording.stepsPerFrame = start.sim.stepsPerFrame;
    recording.trailsOn = start.trailsOn;
    recording.trailLength = start.trails.length();
    recording.picked = start.selected;
    recording.lastFrame = history.lastFrame();
    recording.actions = history.log();
    return recording;
}

void startRun(Run& run, const RunRecording& recording) {
    // restore comes first, and the settings a scene does not hold are then set on the restored
    // run.
    run.restore(recording.start.simulation, orbitOf(recording.start.view));
    run.sim.setStepsPerFrame(recording.stepsPerFrame);
    run.setTrailLength(recording.trailLength);
    run.setTrails(recording.trailsOn);
    run.select(recording.picked);
}

std::string runText(const RunRecording& recording) {
    // Held for the whole function, so every %a float written into the head, the scene and the
    // actions uses '.' as its radix point.
    const ClassicNumbers numbers;
    const Scene& start = recording.start;
    const ordered_json head = {
        {"format", runFormatName},
        {"version", runFormatVersion},
        {"stepsPerFrame", recording.stepsPerFrame},
        {"trails", {{"on", recording.trailsOn}, {"length", recording.trailLength}}},
        {"picked", recording.picked},
        {"lastFrame", recording.lastFrame},
    };
    std::string text = head.dump(2);
    // dump(2) ends with "\n}". Cutting at the last brace and the whitespace before it leaves the
    // head open after "lastFrame", so start and actions can be appended with their own layout.
    text.erase(text.rfind('}'));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    text += ",\n  \"start\": " +
            indented(sceneText(start.simulation, start.view, start.title, start.notes));
    // One action to a line, so a run file reads and diffs well.
    text += ",\n  \"actions\": [";
    for (std::size_t i = 0; i < recording.actions.size(); ++i) {
        text += (i == 0 ? "\n    " : ",\n    ") + loggedActionJson(recording.actions[i]).dump();
    }
    // An empty log is written as "actions": [] on one line.
    text += recording.actions.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

std::optional<RunRecording> parseRun(const std::string& text, std::string& error) {
    // strtod and strtof in the readers follow LC_NUMERIC, so hex floats written with '.' need the
    // C locale while reading.
    const ClassicNumbers numbers;
    try {
        return readRunJson(parseStrictly(text));
    } catch (const strict_json::Refusal& refused) {
        error = refused.what;
    } catch (const json::exception& unexpected) {
        error = std::string("unreadable (") + unexpected.what() + ")";
    }
    return std::nullopt;
}

bool writeRunFile(const std::string& path, const RunRecording& recording, std::string& error) {
    return writeFileAtomically(path, runText(recording), error);
}

namespace {

// Whether a refusal of parseRun says the file is no run at all (it may be a scene), rather than
// a broken one.
bool refusedAsNotARun(const std::string& error) {
    const std::string notARun = "format: this is not a Brellum run";
    // refuse("format", ...) writes exactly this text, and it is matched at the end of error.
    return error.size() >= notARun.size() &&
           error.compare(error.size() - notARun.size(), notARun.size(), notARun) == 0;
}

} // namespace

std::optional<SavedFile> readRunOrSceneFile(const std::string& path, std::string& error,
                                            bool& refusedAsRun) {
    // Stays true until the text is known to be no run, so read failures and broken runs both count
    // as refused as a run.
    refusedAsRun = true;
    const std::optional<std::string> text =
        readLimitedFile(path, maxRunFileBytes, "a run file", error);
    if (!text) {
        return std::nullopt;
    }
    SavedFile saved;
    saved.run = parseRun(*text, error);
    if (saved.run) {
        return saved;
    }
    // A broken run gets the path prefixed here, while readLimitedFile's messages already carry it.
    if (!refusedAsNotARun(error)) {
        error = path + ": " + error;
        return std::nullopt;
    }
    refusedAsRun = false;
    if (text->size() > maxSceneFileBytes) {
        error = tooLargeFor(path, maxSceneFileBytes, "a scene");
        return std::nullopt;
    }
    saved.scene = parseScene(*text, error);
    if (!saved.scene) {
        error = path + ": " + error;
        return std::nullopt;
    }
    return saved;
}
