/*
 * Turns the text of a scene file into a Scene, refusing anything that would not reopen the run
 * exactly. parseScene parses strictly, then readSceneJson checks the set of keys and reads the
 * version first, because the version decides which charges are allowed and whether a title and
 * notes may appear. It then fills the Simulation field by field: the spheres, the chase and the
 * three random sources' states. Each check throws a refusal naming the path of the bad value, such
 * as spheres[3].charge; parseScene turns that into the error text, and readSceneFile puts the
 * file's path in front.
 */
#include "scene.h"

#include "classic_numbers.h"
#include "limited_file.h"

#include "strict_json.h"

#include <cmath>
#include <cstdio>

using namespace strict_json;

namespace {

// A limit as people write it: 50, not 50.000000.
std::string figure(double value) {
    // %g keeps up to six significant digits and drops trailing zeros, so 50.0 prints as "50" and
    // 0.5 as "0.5".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Reads exactly three floats through exactFloat and refuses the first whose magnitude exceeds
// limit, naming its index, e.g. "spheres[0].position[2]"; a value equal to the limit is accepted.
// limitName completes the message after "lies".
void readTriple(const json& value, const std::string& where, float out[3], float limit,
                const std::string& limitName) {
    expectArray(value, where, 3);
    for (std::size_t k = 0; k < 3; ++k) {
        out[k] = exactFloat(value[k], where + "[" + std::to_string(k) + "]");
        if (std::fabs(out[k]) > limit) {
            refuse(where + "[" + std::to_string(k) + "]", "lies " + limitName);
        }
    }
}

// The readable decimals are optional and only checked to be text; position and momentum come from
// the exact values alone.
QVSphere readSphere(const json& value, const std::string& where, int version) {
    expectKeys(value, where, {"position", "momentum", "charge"}, {"readable"});
    if (value.contains("readable") && !value["readable"].is_string()) {
        refuse(at(where, "readable"), "expected text");
    }
    float position[3];
    float momentum[3];
    // Each coordinate must lie within plus or minus half the box side.
    constexpr float halfBox = boxSide / 2;
    readTriple(value["position"], at(where, "position"), position, halfBox,
               "outside the box (" + figure(-halfBox) + " to " + figure(halfBox) + ")");
    // Written out, as %g would give "1e+06"; the assertion keeps the text true to the limit.
    static_assert(momentumLimit == 1.0e6f, "the message below names the momentum limit");
    readTriple(value["momentum"], at(where, "momentum"), momentum, momentumLimit,
               "beyond the momentum limit (1e6)");
    // Version 1 holds the charges spheres are drawn with; version 2 any a sphere can be given.
    const int limit = version == 1 ? 2 : chargeLimit;
    const long long charge = wholeNumber(value["charge"], at(where, "charge"), -limit, limit);
    if (version == 1 && charge == 0) {
        refuse(at(where, "charge"),
               "must not be 0 in a version 1 scene (charges are -2, -1, 1 or 2)");
    }
    return QVSphere(position, momentum, static_cast<float>(charge));
}

// Restores a CLibraryRandom to the state that cLibraryRandomJson writes: degree words, each
// fitting a signed 32-bit value, plus front and rear, each from 0 to degree-1. The ranges are
// checked here, but setState decides whether front and rear fit together, and its false return
// becomes a refusal.
void readCLibraryRandom(const json& value, const std::string& where, CLibraryRandom& source) {
    expectKeys(value, where, {"words", "front", "rear"});
    expectArray(value["words"], at(where, "words"), CLibraryRandom::degree);
    CLibraryRandom::State state{};
    for (std::size_t i = 0; i < state.words.size(); ++i) {
        state.words[i] = static_cast<std::int32_t>(
            wholeNumber(value["words"][i], at(where, "words") + "[" + std::to_string(i) + "]",
                        INT32_MIN, INT32_MAX));
    }
    state.front = static_cast<int>(
        wholeNumber(value["front"], at(where, "front"), 0, CLibraryRandom::degree - 1));
    state.rear = static_cast<int>(
        wholeNumber(value["rear"], at(where, "rear"), 0, CLibraryRandom::degree - 1));
    if (!source.setState(state)) {
        refuse(where, "front and rear must be 3 apart");
    }
}

// Writes straight into the position source's fields: four counter words and a 16-word block, each
// fitting an unsigned 32-bit value, and the key "remaining", from 0 to 15, into random_pos.
void readPositionSource(const json& value, const std::string& where, RandomSource& source) {
    expectKeys(value, where, {"counter", "block", "remaining"});
    expectArray(value["counter"], at(where, "counter"), 4);
    expectArray(value["block"], at(where, "block"), 16);
    for (std::size_t i = 0; i < 4; ++i) {
        source.random_in[i] = static_cast<std::uint32_t>(
            wholeNumber(value["counter"][i], at(where, "counter") + "[" + std::to_string(i) + "]",
                        0, UINT32_MAX));
    }
    for (std::size_t i = 0; i < 16; ++i) {
        source.random_t[i] = static_cast<std::uint32_t>(wholeNumber(
            value["block"][i], at(where, "block") + "[" + std::to_string(i) + "]", 0, UINT32_MAX));
    }
    source.random_pos =
        static_cast<int>(wholeNumber(value["remaining"], at(where, "remaining"), 0, 15));
}

// All three numbers are read first and then checked together against the camera orbit's limits:
// |yaw| at most fullTurn, |pitch| at most maxPitch, and distance from minDistance to maxDistance.
// A single refusal covers all three and lists every range.
SceneView readView(const json& value) {
    expectKeys(value, "view", {"yaw", "pitch", "distance"});
    SceneView view;
    view.yawDegrees = exactNumber(value["yaw"], "view.yaw", false);
    view.pitchDegrees = exactNumber(value["pitch"], "view.pitch", false);
    view.distance = exactNumber(value["distance"], "view.distance", false);
    if (std::fabs(view.yawDegrees) > CameraOrbit::fullTurn ||
        std::fabs(view.pitchDegrees) > CameraOrbit::maxPitch ||
        view.distance < CameraOrbit::minDistance || view.distance > CameraOrbit::maxDistance) {
        refuse("view", "outside the orbit's range (yaw within " + figure(CameraOrbit::fullTurn) +
                           ", pitch within " + figure(CameraOrbit::maxPitch) + ", distance " +
                           figure(CameraOrbit::minDistance) + " to " +
                           figure(CameraOrbit::maxDistance) + ")");
    }
    return view;
}

// A title or notes: text within its limit, without control characters but the line breaks
// that notes may have.
std::string readDescription(const json& value, const std::string& where, std::size_t maxBytes,
                            bool (*acceptable)(const std::string&)) {
    if (!value.is_string()) {
        refuse(where, "expected text");
    }
    const std::string& text = value.get_ref<const std::string&>();
    // The length is tested here, before acceptable, so that an overlong text gets a message of its
    // own.
    if (text.size() > maxBytes) {
        refuse(where, "longer than " + std::to_string(maxBytes) + " bytes");
    }
    if (!acceptable(text)) {
        refuse(where, "must not hold control characters");
    }
    return text;
}

// format is checked before version, so JSON of some other kind is called out as such rather than
// as a bad version. An unknown version, say 3, is refused and quoted as written.
int readVersion(const json& root) {
    if (root["format"] != sceneFormatName) {
        refuse("format", "this is not a Brellum scene");
    }
    if (!root["version"].is_number_integer()) {
        refuse("version", "expected a whole number");
    }
    const json& version = root["version"];
    if (version < sceneFormatFirstVersion || version > sceneFormatVersion) {
        refuse("version", "unknown version " + version.dump() + " (this Brellum reads versions " +
                              std::to_string(sceneFormatFirstVersion) + " to " +
                              std::to_string(sceneFormatVersion) + ")");
    }
    return version.get<int>();
}

Scene readSceneJson(const json& root) {
    // Required keys come first, then optional ones; any other key is refused.
    expectKeys(root, "",
               {"format", "version", "frame", "arrowLength", "strength", "radius", "count", "chase",
                "planetTextures", "randomSources", "spheres"},
               {"view", "title", "notes"});
    const int version = readVersion(root);
    // Title and notes exist only from version 2 on, so a version 1 file holding either one is
    // refused, even when the text is empty.
    for (const char* key : {"title", "notes"}) {
        if (version == 1 && root.contains(key)) {
            refuse(key, "needs a version 2 scene");
        }
    }
    Scene scene;
    if (root.contains("title")) {
        scene.title = readDescription(root["title"], "title", maxSceneTitleBytes, isSceneTitle);
    }
    if (root.contains("notes")) {
        scene.notes = readDescription(root["notes"], "notes", maxSceneNotesBytes, isSceneNotes);
    }
    Simulation& sim = scene.simulation;
    // frame is stored unsigned but read only up to INT64_MAX.
    sim.frame = static_cast<unsigned long long>(wholeNumber(root["frame"], "frame", 0, INT64_MAX));
    sim.arrowLengthener = exactFloat(root["arrowLength"], "arrowLength");
    sim.fieldAdjuster = exactFloat(root["strength"], "strength");
    sim.sphereRadius = exactFloat(root["radius"], "radius");
    // count is read before the spheres so the list's length can be checked against it; it also
    // bounds chase.sphere below.
    const int count = static_cast<int>(wholeNumber(root["count"], "count", minSpheres, maxSpheres));
    const json& spheres = root["spheres"];
    if (!spheres.is_array()) {
        refuse("spheres", "expected a list");
    }
    if (spheres.size() != static_cast<std::size_t>(count)) {
        refuse("spheres", "lists " + std::to_string(spheres.size()) + " spheres, but count says " +
                              std::to_string(count));
    }
    // Clearing first leaves sphereArray with exactly count read spheres, whatever a new Simulation
    // held.
    sim.sphereArray.clear();
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        sim.sphereArray.push_back(
            readSphere(spheres[i], "spheres[" + std::to_string(i) + "]", version));
    }
    sim.numberOfSpheres = count;

    const json& chase = root["chase"];
    expectKeys(chase, "chase", {"on", "sphere", "stepsToGo"});
    sim.chaseSphere = boolean(chase["on"], "chase.on");
    // The followed sphere must be one of those listed, 0 to count-1; stepsToGo is a whole number
    // up to glideFrames, stored as a float.
    sim.sphereToFollow =
        static_cast<int>(wholeNumber(chase["sphere"], "chase.sphere", 0, count - 1));
    sim.stepsToGo = static_cast<float>(
        wholeNumber(chase["stepsToGo"], "chase.stepsToGo", 0, static_cast<long long>(glideFrames)));
    sim.colorMapping = boolean(root["planetTextures"], "planetTextures");

    const json& sources = root["randomSources"];
    expectKeys(sources, "randomSources", {"positions", "charges", "chasePicks"});
    readPositionSource(sources["positions"], "randomSources.positions", sim.positionSource);
    readCLibraryRandom(sources["charges"], "randomSources.charges", sim.chargeSource);
    readCLibraryRandom(sources["chasePicks"], "randomSources.chasePicks", sim.chaseSource);
    // arrowHead is not in the file, so each row is set to zeros rather than kept as a new
    // Simulation had it.
    for (auto& row : sim.arrowHead) {
        row[0] = row[1] = row[2] = 0;
    }
    // Without a view key, scene.view stays empty.
    if (root.contains("view")) {
        scene.view = readView(root["view"]);
    }
    return scene;
}

} // namespace

// Two kinds of failure are caught: a Refusal from the checks, whose text names the place, and any
// other nlohmann json exception from parsing or access, reported as unreadable along with its own
// message. numbers lives across the whole try.
std::optional<Scene> parseScene(const std::string& text, std::string& error) {
    const ClassicNumbers numbers;
    try {
        return readSceneJson(parseStrictly(text));
    } catch (const strict_json::Refusal& refused) {
        error = refused.what;
    } catch (const json::exception& unexpected) {
        error = std::string("unreadable (") + unexpected.what() + ")";
    }
    return std::nullopt;
}

std::optional<Scene> readSceneFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text =
        readLimitedFile(path, maxSceneFileBytes, "a scene", error);
    if (!text) {
        return std::nullopt;
    }
    // If reading the file failed, error is left as readLimitedFile set it; only a parse error gets
    // the path put in front here, e.g. "a.scene: spheres: expected a list".
    std::optional<Scene> scene = parseScene(*text, error);
    if (!scene) {
        error = path + ": " + error;
    }
    return scene;
}
