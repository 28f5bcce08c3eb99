/*
 * Writes a Simulation, with an optional view, title and notes, as scene text that parseScene reads
 * back to the same state. The fixed fields are built as an ordered nlohmann object so keys keep
 * their order, dumped with a two-space indent, and then lists of plain integers are folded onto
 * single lines. Title and notes are spliced in after the version line, and the spheres are
 * appended by hand, one per line, so neither passes through that folding.
 */
#include "scene.h"

#include "classic_numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <regex>

using nlohmann::ordered_json;

namespace {

// %a writes the exact binary value in hex, e.g. 10.0 as "0x1.4p+3"; a float widens to double
// without loss, so reading it back gives the same bits.
std::string hexFloat(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

ordered_json hexTriple(float a, float b, float c) {
    return ordered_json::array({hexFloat(a), hexFloat(b), hexFloat(c)});
}

// %.9g gives enough digits to tell any two floats apart, but the reader only checks that this text
// is a string.
std::string readable(const QVSphere& s) {
    char text[160];
    std::snprintf(text, sizeof text, "x=%.9g y=%.9g z=%.9g px=%.9g py=%.9g pz=%.9g", double{s.x()},
                  double{s.y()}, double{s.z()}, double{s.px()}, double{s.py()}, double{s.pz()});
    return text;
}

// Lists of plain numbers on one line each, as a person would write them.
std::string withCompactNumberLists(const std::string& text) {
    // Matches a bracketed list holding only integers; lists of strings such as the hex triples, or
    // of objects, are left as dumped. Whitespace inside is stripped, then each comma gets one
    // space, so "[\n 1,\n -2\n ]" becomes "[1, -2]".
    static const std::regex numberList(R"(\[\s*(-?\d+(,\s*-?\d+)*)\s*\])");
    std::string compact;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), numberList), end; it != end; ++it) {
        compact.append(from, (*it)[0].first);
        std::string numbers = (*it)[1].str();
        numbers.erase(std::remove_if(numbers.begin(), numbers.end(),
                                     [](char c) { return c == ' ' || c == '\n'; }),
                      numbers.end());
        compact += "[" + std::regex_replace(numbers, std::regex(","), ", ") + "]";
        from = (*it)[0].second;
    }
    compact.append(from, text.cend());
    return compact;
}

ordered_json cLibraryRandomJson(const CLibraryRandom& source) {
    const CLibraryRandom::State& state = source.state();
    return {{"words", state.words}, {"front", state.front}, {"rear", state.rear}};
}

// Charges that version 1 can hold: the ones spheres are drawn with.
bool drawnCharges(const Simulation& sim) {
    // Any other charge, 0 included, needs version 2; an empty sphere list passes.
    return std::all_of(sim.sphereArray.begin(), sim.sphereArray.end(), [](const QVSphere& s) {
        const int q = s.electricCharge();
        return q == 1 || q == -1 || q == 2 || q == -2;
    });
}

} // namespace

std::string sceneText(const Simulation& sim, const std::optional<SceneView>& view,
                      const std::string& title, const std::string& notes) {
    const ClassicNumbers numbers;
    // A title or notes that fails its check is dropped silently, and an empty one counts as
    // absent; only a kept one forces version 2.
    const bool hasTitle = !title.empty() && isSceneTitle(title);
    const bool hasNotes = !notes.empty() && isSceneNotes(notes);
    const int version = hasTitle || hasNotes || !drawnCharges(sim) ? 2 : 1;
    ordered_json scene = {
        {"format", sceneFormatName},
        {"version", version},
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
    if (view) {
        scene["view"] = {{"yaw", hexFloat(view->yawDegrees)},
                         {"pitch", hexFloat(view->pitchDegrees)},
                         {"distance", hexFloat(view->distance)}};
    }
    // One sphere to a line, so the file reads and diffs well.
    std::string text = withCompactNumberLists(scene.dump(2));
    // The title and notes go in after the compaction, which must not touch what people wrote,
    // at the top where people look first.
    std::string description;
    if (hasTitle) {
        description += "  \"title\": " + ordered_json(title).dump() + ",\n";
    }
    if (hasNotes) {
        description += "  \"notes\": " + ordered_json(notes).dump() + ",\n";
    }
    // The description lines go right after the version line, and each ends with a comma because
    // further keys always follow it.
    const std::string afterVersion = "\"version\": " + std::to_string(version) + ",\n";
    text.insert(text.find(afterVersion) + afterVersion.size(), description);
    // The closing brace and the whitespace before it are cut off so that spheres can be appended
    // as the last key; the object is then closed by hand.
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
        // Each sphere is dumped without indent, so it lands on one line.
        text += (i == 0 ? "\n    " : ",\n    ") + sphere.dump();
    }
    text += "\n  ]\n}\n";
    return text;
}
