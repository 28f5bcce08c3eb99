/*
 * Writes a simulation as scene JSON and reads it back strictly. sceneText dumps the settings with
 * nlohmann, folds lists of whole numbers onto one line, then appends the spheres one to a line by
 * hand. Reading goes from parseScene to parseStrictly (valid JSON with no repeated key) and on to
 * readSceneJson. readSceneJson's helpers check every key and range, and they report the first
 * problem by throwing SceneError with a dotted place such as "spheres[2].charge". parseScene turns
 * that into the error text, and readSceneFile adds the file checks and prefixes the path.
 */
#include "scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

const char* const formatName = "brellum-scene";

std::string hexFloat(double value) {
    char text[64];
    // %a is exact, so a float written here reads back bit for bit; its radix point follows
    // LC_NUMERIC.
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

ordered_json hexTriple(float a, float b, float c) {
    return ordered_json::array({hexFloat(a), hexFloat(b), hexFloat(c)});
}

std::string readable(const QVSphere& s) {
    char text[160];
    // %.9g has enough digits to tell any two floats apart. The text is for people, and readSphere
    // checks only that it is text.
    std::snprintf(text, sizeof text, "x=%.9g y=%.9g z=%.9g px=%.9g py=%.9g pz=%.9g", double{s.x()},
                  double{s.y()}, double{s.z()}, double{s.px()}, double{s.py()}, double{s.pz()});
    return text;
}

// Lists of plain numbers on one line each, as a person would write them.
std::string withCompactNumberLists(const std::string& text) {
    // Matches a bracketed list of integers only, across any whitespace and newlines. Quoted hex
    // floats never match, so only lists such as the random words and counters are folded.
    static const std::regex numberList(R"(\[\s*(-?\d+(,\s*-?\d+)*)\s*\])");
    std::string compact;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), numberList), end; it != end; ++it) {
        compact.append(from, (*it)[0].first);
        std::string numbers = (*it)[1].str();
        numbers.erase(std::remove_if(numbers.begin(), numbers.end(),
                                     [](char c) { return c == ' ' || c == '\n'; }),
                      numbers.end());
        // Whitespace comes out, then ", " goes after each comma, so "[\n  1,\n  -2\n]" becomes
        // "[1, -2]".
        compact += "[" + std::regex_replace(numbers, std::regex(","), ", ") + "]";
        from = (*it)[0].second;
    }
    compact.append(from, text.cend());
    return compact;
}

ordered_json cLibraryRandomJson(const CLibraryRandom& source) {
    const CLibraryRandom::State& state = source.state();
    // The whole C-library generator state, which readCLibraryRandom hands back through setState.
    return {{"words", state.words}, {"front", state.front}, {"rear", state.rear}};
}

} // namespace

std::string sceneText(const Simulation& sim, const std::optional<SceneView>& view) {
    // Keys appear in the file in this order, since ordered_json keeps insertion order.
    ordered_json scene = {
        {"format", formatName},
        {"version", sceneFormatVersion},
        {"frame", sim.frame},
        {"arrowLength", hexFloat(sim.arrowLengthener)},
        {"strength", hexFloat(sim.fieldAdjuster)},
        {"radius", hexFloat(sim.sphereRadius)},
        {"count", sim.numberOfSpheres},
        {"chase",
         {{"on", sim.chaseSphere},
          {"sphere", sim.sphereToFollow},
          {"stepsToGo", static_cast<int>(sim.stepsToGo)}}},
        {"planetTextures", sim.colorMapping},
        {"randomSources",
         {{"positions",
           {{"counter", sim.positionSource.random_in},
            {"block", sim.positionSource.random_t},
            {"remaining", sim.positionSource.random_pos}}},
          {"charges", cLibraryRandomJson(sim.chargeSource)},
          {"chasePicks", cLibraryRandomJson(sim.chaseSource)}}},
    };
    // With no view there is no "view" key at all; readSceneJson takes it as optional.
    if (view) {
        scene["view"] = {{"yaw", hexFloat(view->yawDegrees)},
                         {"pitch", hexFloat(view->pitchDegrees)},
                         {"distance", hexFloat(view->distance)}};
    }
    // One sphere to a line, so the file reads and diffs well.
    std::string text = withCompactNumberLists(scene.dump(2));
    // dump(2) ends with "\n}". Cutting there leaves the object open, so "spheres" can follow as
    // the last key.
    text.erase(text.rfind('}'));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    text += ",\n  \"spheres\": [";
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        const QVSphere& s = sim.sphereArray[i];
        const ordered_json sphere = {{"position", hexTriple(s.x(), s.y(), s.z())},
                                     {"momentum", hexTriple(s.px(), s.py(), s.pz())},
                                     {"charge", s.electricCharge()},
                                     {"readable", readable(s)}};
        // Each sphere is dumped without indent, on its own line after the list's opening bracket.
        text += (i == 0 ? "\n    " : ",\n    ") + sphere.dump();
    }
    text += "\n  ]\n}\n";
    return text;
}

namespace {

// What is wrong with a scene, with the place it was found.
struct SceneError {
    // Already prefixed with the place, as in "chase.sphere: must be from 0 to 4, not 7".
    std::string what;
};

[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    // An empty where means the top level, so the message stands alone, as parseStrictly's messages
    // do.
    throw SceneError{where.empty() ? what : where + ": " + what};
}

// An object's keys: every required one present, nothing else.
void expectKeys(const json& object, const std::string& where,
                std::initializer_list<const char*> required,
                std::initializer_list<const char*> optional = {}) {
    // Required keys are checked before unknown ones, so an object that lacks "charge" and holds
    // "colour" reports the missing key.
    if (!object.is_object()) {
        refuse(where, "expected an object");
    }
    for (const char* key : required) {
        if (!object.contains(key)) {
            refuse(where, std::string("missing \"") + key + "\"");
        }
    }
    for (const auto& item : object.items()) {
        bool known = false;
        for (const auto& list : {required, optional}) {
            for (const char* key : list) {
                known = known || item.key() == key;
            }
        }
        if (!known) {
            refuse(where, "unknown key \"" + item.key() + "\"");
        }
    }
}

// The dotted place of a key: at("", "frame") is "frame", and at("chase", "on") is "chase.on".
std::string at(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

long long wholeNumber(const json& value, const std::string& where, long long minimum,
                      long long maximum) {
    // Integers only, so 3.0 is refused as a whole number.
    if (!value.is_number_integer()) {
        refuse(where, "expected a whole number");
    }
    const auto mustBeInRange = [&](const std::string& number) {
        refuse(where, "must be from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                          ", not " + number);
    };
    // An unsigned value above INT64_MAX would wrap to a negative number in get<long long>() and
    // could pass a range such as -1 to N, so it is compared as unsigned first.
    // 18446744073709551615 with maximum 4 is refused as that number, not as -1.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() > static_cast<unsigned long long>(maximum)) {
        mustBeInRange(std::to_string(value.get<unsigned long long>()));
    }
    const long long number = value.get<long long>();
    if (number < minimum || number > maximum) {
        mustBeInRange(std::to_string(number));
    }
    return number;
}

bool boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) {
        refuse(where, "expected true or false");
    }
    return value.get<bool>();
}

// A hexadecimal (or decimal) float as text, read exactly; never NaN or infinite.
double exactNumber(const json& value, const std::string& where, bool asFloat) {
    // Numbers are strings so that %a text round-trips; a bare JSON number is refused outright.
    if (!value.is_string()) {
        refuse(where, "expected a number written as text, such as \"0x1.4p+3\"");
    }
    const std::string text = value.get<std::string>();
    // errno is cleared so that an ERANGE below comes from this conversion alone.
    errno = 0;
    char* end = nullptr;
    // strtof rounds the text straight to float without passing through a double, while strtod
    // keeps double precision for the view and the orbit.
    const double number =
        asFloat ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    // Empty text, or any character after the number as in "0x1p+3cm", is refused. "inf" and "nan"
    // convert fully but then fail isfinite.
    if (text.empty() || end != text.c_str() + text.size()) {
        refuse(where, "\"" + text + "\" is not a number");
    }
    if (!std::isfinite(number) || errno == ERANGE) {
        refuse(where, "\"" + text + "\" is not a finite number");
    }
    return number;
}

float exactFloat(const json& value, const std::string& where) {
    return static_cast<float>(exactNumber(value, where, true));
}

void expectArray(const json& value, const std::string& where, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        refuse(where, "expected a list of " + std::to_string(size));
    }
}

// Each component is read exactly and held to an absolute value of at most limit. The place names
// the component, as in "spheres[0].position[1]".
void readTriple(const json& value, const std::string& where, float out[3], float limit,
                const char* limitName) {
    expectArray(value, where, 3);
    for (std::size_t k = 0; k < 3; ++k) {
        out[k] = exactFloat(value[k], where + "[" + std::to_string(k) + "]");
        if (std::fabs(out[k]) > limit) {
            refuse(where + "[" + std::to_string(k) + "]", std::string("lies ") + limitName);
        }
    }
}

QVSphere readSphere(const json& value, const std::string& where) {
    // readable is allowed but only checked to be text; the sphere is rebuilt from position,
    // momentum and charge alone.
    expectKeys(value, where, {"position", "momentum", "charge"}, {"readable"});
    if (value.contains("readable") && !value["readable"].is_string()) {
        refuse(at(where, "readable"), "expected text");
    }
    float position[3];
    float momentum[3];
    readTriple(value["position"], at(where, "position"), position, 50.0f,
               "outside the box (-50 to 50)");
    readTriple(value["momentum"], at(where, "momentum"), momentum, momentumLimit,
               "beyond the momentum limit (1e6)");
    // Charges run from -2 to 2, and zero is refused separately so that the message can list the
    // four allowed values.
    const long long charge = wholeNumber(value["charge"], at(where, "charge"), -2, 2);
    if (charge == 0) {
        refuse(at(where, "charge"), "must not be 0 (charges are -2, -1, 1 or 2)");
    }
    return QVSphere(position, momentum, static_cast<float>(charge));
}

void readCLibraryRandom(const json& value, const std::string& where, CLibraryRandom& source) {
    expectKeys(value, where, {"words", "front", "rear"});
    // Exactly CLibraryRandom::degree words, each any signed 32-bit value.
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
    // The ranges above are not the whole test: setState's own check decides, and its refusal is
    // reported with the place.
    if (!source.setState(state)) {
        refuse(where, "front and rear must be 3 apart");
    }
}

// Restores the position generator's fields as written: 4 counter words, a 16-word block, and
// "remaining" from 0 to 15.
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

SceneView readView(const json& value) {
    expectKeys(value, "view", {"yaw", "pitch", "distance"});
    SceneView view;
    view.yawDegrees = exactNumber(value["yaw"], "view.yaw", false);
    view.pitchDegrees = exactNumber(value["pitch"], "view.pitch", false);
    view.distance = exactNumber(value["distance"], "view.distance", false);
    // Yaw within 360 degrees either way, pitch within 85, distance 20 to 180; a value on a bound
    // is accepted.
    if (std::fabs(view.yawDegrees) > 360 || std::fabs(view.pitchDegrees) > 85 ||
        view.distance < 20 || view.distance > 180) {
        refuse("view",
               "outside the orbit's range (yaw within 360, pitch within 85, distance 20 to 180)");
    }
    return view;
}

Scene readSceneJson(const json& root) {
    // The key check runs before the format check, so any unknown or missing key is reported first,
    // whatever the format says.
    expectKeys(root, "",
               {"format", "version", "frame", "arrowLength", "strength", "radius", "count", "chase",
                "planetTextures", "randomSources", "spheres"},
               {"view"});
    if (root["format"] != formatName) {
        refuse("format", "this is not a Brellum scene");
    }
    // A version that is not an integer is refused before the comparison, so 1.0, which nlohmann
    // counts equal to 1, is still refused.
    if (!root["version"].is_number_integer()) {
        refuse("version", "expected a whole number");
    }
    if (root["version"] != sceneFormatVersion) {
        refuse("version", "unknown version " + root["version"].dump() +
                              " (this Brellum reads version " + std::to_string(sceneFormatVersion) +
                              ")");
    }
    Scene scene;
    Simulation& sim = scene.simulation;
    // The frame is read as a non-negative long long, then stored unsigned.
    sim.frame = static_cast<unsigned long long>(wholeNumber(root["frame"], "frame", 0, INT64_MAX));
    sim.arrowLengthener = exactFloat(root["arrowLength"], "arrowLength");
    sim.fieldAdjuster = exactFloat(root["strength"], "strength");
    sim.sphereRadius = exactFloat(root["radius"], "radius");
    const int count = static_cast<int>(wholeNumber(root["count"], "count", minSpheres, maxSpheres));
    const json& spheres = root["spheres"];
    if (!spheres.is_array()) {
        refuse("spheres", "expected a list");
    }
    // count and the list must agree, and sphereToFollow below is checked against the same count.
    if (spheres.size() != static_cast<std::size_t>(count)) {
        refuse("spheres", "lists " + std::to_string(spheres.size()) + " spheres, but count says " +
                              std::to_string(count));
    }
    // Cleared first so that only the listed spheres remain.
    sim.sphereArray.clear();
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        sim.sphereArray.push_back(readSphere(spheres[i], "spheres[" + std::to_string(i) + "]"));
    }
    sim.numberOfSpheres = count;

    const json& chase = root["chase"];
    expectKeys(chase, "chase", {"on", "sphere", "stepsToGo"});
    sim.chaseSphere = boolean(chase["on"], "chase.on");
    // Depends on count, read above: with 5 spheres only 0 to 4 pass.
    sim.sphereToFollow =
        static_cast<int>(wholeNumber(chase["sphere"], "chase.sphere", 0, count - 1));
    // sceneText writes this float field as an int, and it is read back as a whole number from 0 to
    // 200.
    sim.stepsToGo = static_cast<float>(wholeNumber(chase["stepsToGo"], "chase.stepsToGo", 0, 200));
    sim.colorMapping = boolean(root["planetTextures"], "planetTextures");

    const json& sources = root["randomSources"];
    expectKeys(sources, "randomSources", {"positions", "charges", "chasePicks"});
    readPositionSource(sources["positions"], "randomSources.positions", sim.positionSource);
    readCLibraryRandom(sources["charges"], "randomSources.charges", sim.chargeSource);
    readCLibraryRandom(sources["chasePicks"], "randomSources.chasePicks", sim.chaseSource);
    // Arrow heads are not in the file; they are zeroed so that every read scene starts them the
    // same.
    for (auto& row : sim.arrowHead) {
        row[0] = row[1] = row[2] = 0;
    }
    if (root.contains("view")) {
        scene.view = readView(root["view"]);
    }
    return scene;
}

// Parses JSON, refusing a key that appears twice in one object: the standard leaves it open
// which one counts, and a scene must mean one thing.
json parseStrictly(const std::string& text) {
    // One set of keys for each open object, innermost last. Key events check the innermost set,
    // and object_end drops it.
    std::vector<std::set<std::string>> keysSeen;
    std::string duplicate;
    const json::parser_callback_t noteKeys = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            keysSeen.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            keysSeen.pop_back();
        } else if (event == json::parse_event_t::key && duplicate.empty() &&
                   !keysSeen.back().insert(parsed.get<std::string>()).second) {
            duplicate = parsed.get<std::string>();
        }
        // Returning true keeps every parsed value.
        return true;
    };
    json root;
    try {
        root = json::parse(text, noteKeys);
    } catch (const json::parse_error& error) {
        std::string what = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." loses its tag.
        const std::size_t tagEnd = what.find("] ");
        refuse("", "not valid JSON (" +
                       (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)) + ")");
    }
    // A duplicate is reported only for text that parsed, so a syntax error is reported first.
    if (!duplicate.empty()) {
        refuse("", "the key \"" + duplicate + "\" appears twice in one object");
    }
    return root;
}

} // namespace

std::optional<Scene> parseScene(const std::string& text, std::string& error) {
    try {
        // json::exception catches what nlohmann throws outside the strict checks, such as a type
        // error in get.
        return readSceneJson(parseStrictly(text));
    } catch (const SceneError& refused) {
        error = refused.what;
    } catch (const json::exception& unexpected) {
        error = std::string("unreadable (") + unexpected.what() + ")";
    }
    return std::nullopt;
}

std::optional<Scene> readSceneFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    struct stat info {};
    if (!file || stat(path.c_str(), &info) != 0) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + ": not a file";
        return std::nullopt;
    }
    // Reads at most one byte past maxSceneFileBytes in a single call. A buffer of that size is
    // allocated whatever the file's size.
    std::string text(maxSceneFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    // One byte over is enough to know the file is too large. The message has the same wording as
    // tooLargeFor with kind "a scene".
    if (text.size() > maxSceneFileBytes) {
        error = path + ": too large for a scene (over " + std::to_string(maxSceneFileBytes >> 20) +
                " MiB)";
        return std::nullopt;
    }
    if (text.empty()) {
        error = path + ": empty";
        return std::nullopt;
    }
    std::optional<Scene> scene = parseScene(text, error);
    if (!scene) {
        // Parse errors gain the path, as the file errors above already carry it.
        error = path + ": " + error;
    }
    return scene;
}

CameraOrbit orbitOf(const std::optional<SceneView>& view) {
    CameraOrbit orbit;
    if (view) {
        // Without a view the orbit stays as CameraOrbit constructs it.
        orbit.setView(view->yawDegrees, view->pitchDegrees, view->distance);
    }
    return orbit;
}
