/*
 * Turns brellum-sim's argv into a SimCommandLine. One CLI11 table declares every option with its
 * help text and a validator, and CLI11 parses against it. After parsing, the strings that were set
 * aside (format, look, size, probes, slice and colour options) are converted into SimOptions
 * fields with the same helpers the validators used, so each conversion meets text already checked.
 * Options inside BRELLUM_SIM_RECORDING exist only in recording builds, and the rules for combining
 * them are checked after parsing. Help, version and any refusal return early, each with an outcome
 * and a message for the caller.
 */
#include "sim_options.h"

#include "interaction.h"
#include "simulation.h"
#ifdef BRELLUM_SIM_RECORDING
#include "offscreen_context.h"
#include "video_writer.h"
#endif

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

// errno is cleared first because strtoll only sets it on failure. The text must hold digits and be
// used up to its end, so "12a" and "" are refused. Overflow returns LLONG_MAX with ERANGE and is
// refused. strtoll skips leading blanks and takes a sign, so " +5" passes.
bool parseWhole(const std::string& text, long long minimum, long long maximum) {
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end != text.c_str() && *end == '\0' && parsed >= minimum &&
           parsed <= maximum;
}

// strtof accepts "inf" and "nan", which isfinite then refuses. Values too large for a float, such
// as 1e40, set ERANGE and are refused.
bool parseFinite(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    return errno != ERANGE && end != text.c_str() && *end == '\0' && std::isfinite(parsed);
}

// "X,Y,Z": three finite numbers, a point in box coordinates.
bool parsePoint(const std::string& text, std::array<double, 3>& point) {
    // Each number must be followed by a comma, except the third, which must end the text. "1,2,3"
    // gives {1,2,3}. "1,2" fails at the second number because '\0' stands where a comma must be.
    // On failure, point may already be partly written.
    const char* at = text.c_str();
    for (std::size_t k = 0; k < 3; ++k) {
        errno = 0;
        char* end = nullptr;
        point[k] = std::strtod(at, &end);
        if (errno == ERANGE || end == at || !std::isfinite(point[k]) ||
            *end != (k < 2 ? ',' : '\0')) {
            return false;
        }
        // Steps past the comma. After the third number this points past the terminator, but the
        // loop ends without reading it.
        at = end + 1;
    }
    return true;
}

// A check that names what the option accepts: "--spheres: expects a whole number from 1 to
// 300, got '0'".
CLI::Validator accepting(const std::string& what, std::function<bool(const std::string&)> ok) {
    // CLI11 treats an empty returned string as success and any other string as the error. The
    // empty second argument is the validator's description, so the help shows only the option's
    // type_name.
    return CLI::Validator(
        [what, ok](std::string& text) {
            return ok(text) ? std::string() : "expects " + what + ", got '" + text + "'";
        },
        "");
}

// The bounds are captured by value, so the validator stays valid after this call returns.
CLI::Validator wholeNumber(const std::string& what, long long minimum, long long maximum) {
    return accepting(what,
                     [=](const std::string& text) { return parseWhole(text, minimum, maximum); });
}

// Built once at namespace scope and shared by every option that takes a float.
const CLI::Validator finiteNumber =
    accepting("a finite number", [](const std::string& text) { return parseFinite(text); });

// Joins the kernels' names with ", ", so two kernels a and b give "a, b". The result is used both
// in the --kernel help and in its error message.
std::string kernelNames() {
    std::string names;
    for (const InteractionKernel& kernel : interactionKernels()) {
        names += (names.empty() ? "" : ", ") + std::string(kernel.name);
    }
    return names;
}

// "auto" is not a kernel's name but is accepted here. After parsing it is cleared to the empty
// string.
bool isKernel(const std::string& name) {
    return name == "auto" || kernelNamed(name) != nullptr;
}

// "800x600": both sides whole numbers from 1 to `largest`.
bool parseSize(const std::string& text, int largest, int& width, int& height) {
    // Splits at the first 'x'. "800x600x2" fails because "600x2" is not a whole number.
    const std::size_t x = text.find('x');
    if (x == std::string::npos || !parseWhole(text.substr(0, x), 1, largest) ||
        !parseWhole(text.substr(x + 1), 1, largest)) {
        return false;
    }
    // stoi cannot throw here, since parseWhole has already bounded both sides by largest, which is
    // an int.
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
    return true;
}

#ifdef BRELLUM_SIM_RECORDING
// "x", "y" or "z", optionally ":OFFSET" with the offset within the box: the slice's plane.
bool parseSlicePlane(const std::string& text, FieldSlice& slice) {
    // The text is either a single letter or a letter followed by ':'. "y:-10" gives axis 1 and
    // offset -10.
    if (text.empty() || (text.size() > 1 && text[1] != ':')) {
        return false;
    }
    const std::string axes = "xyz";
    const std::size_t axis = axes.find(text[0]);
    if (axis == std::string::npos) {
        return false;
    }
    // The letter's index in "xyz" (0, 1 or 2) is cast to SliceAxis.
    slice.axis = static_cast<SliceAxis>(axis);
    // Reset so that a bare "x" puts the plane at the centre, whatever offset the slice held
    // before.
    slice.offset = 0;
    if (text.size() == 1) {
        return true;
    }
    const std::string offset = text.substr(2);
    if (!parseFinite(offset)) {
        return false;
    }
    slice.offset = std::strtof(offset.c_str(), nullptr);
    return slice.offset >= -boxSide / 2 && slice.offset <= boxSide / 2;
}

// "map,contours,arrows": one or more of the three, each once.
bool parseSliceLayers(const std::string& text, FieldSlice& slice) {
    // All three layers are cleared first, so the list replaces the slice's layers instead of
    // adding to them. A layer already true means a duplicate, which is refused.
    slice.potentialMap = slice.contours = slice.arrows = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // With comma at npos, the count is huge and substr clamps it to the rest of the text.
        // "map,arrows" gives "map", then "arrows" from start 4. An empty piece, as in "map," or
        // "", matches no name and is refused.
        const std::string name = text.substr(start, comma - start);
        bool* layer = name == "map"        ? &slice.potentialMap
                      : name == "contours" ? &slice.contours
                      : name == "arrows"   ? &slice.arrows
                                           : nullptr;
        if (layer == nullptr || *layer) {
            return false;
        }
        *layer = true;
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

// "auto", "run" or "LO:HI" with LO below HI, both finite: the range of the spheres' colours.
bool parseColourRange(const std::string& text, ColourRange& range) {
    // "auto" gives a range per frame and "run" a range over the whole run. Anything else must be
    // LO:HI.
    if (text == "auto" || text == "run") {
        range.mode = text == "auto" ? ColourRange::Mode::perFrame : ColourRange::Mode::overRun;
        return true;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || !parseFinite(text.substr(0, colon)) ||
        !parseFinite(text.substr(colon + 1))) {
        return false;
    }
    // "-1:2.5" gives low -1 and high 2.5. isUsableRange has the last word on whether the pair is
    // accepted.
    range.mode = ColourRange::Mode::fixed;
    range.low = std::strtof(text.substr(0, colon).c_str(), nullptr);
    range.high = std::strtof(text.substr(colon + 1).c_str(), nullptr);
    return isUsableRange(range.low, range.high);
}

// The command-line name "energy" maps to ColourBy::kineticEnergy. An unknown name leaves `by`
// untouched and returns false.
bool parseColourBy(const std::string& text, ColourBy& by) {
    const std::pair<const char*, ColourBy> names[] = {{"charge", ColourBy::charge},
                                                      {"speed", ColourBy::speed},
                                                      {"push", ColourBy::push},
                                                      {"energy", ColourBy::kineticEnergy}};
    for (const auto& [name, value] : names) {
        if (text == name) {
            by = value;
            return true;
        }
    }
    return false;
}

// The pick's, field lines' and colours' options that make no sense as given: each needs what it
// draws on, and the colours are the plain look's.
std::string pickAndColourRefusal(const CLI::App& app, const SimOptions& o) {
    // Rules are checked in order and the first one broken is reported. app.count tells a given
    // option apart from a default value. The --look check reads o.look, so o.look must already be
    // set from --look before this runs.
    if (app.count("--field-lines") > 0 && app.count("--pick") == 0) {
        return "--field-lines: needs --pick, the sphere whose lines are drawn";
    }
    if (app.count("--colour-range") > 0 && app.count("--colour-by") == 0) {
        return "--colour-range: needs --colour-by";
    }
    if (app.count("--colour-by") > 0 && o.look == SimOptions::Look::textured) {
        return "--colour-by: colours the plain look, not --look textured";
    }
    for (const char* option : {"--pick", "--colour-by"}) {
        if (app.count(option) > 0 && !o.recording()) {
            return std::string(option) + ": draws into pictures; give --png or --video";
        }
    }
    return {};
}

// The slice's options that make no sense as given: its layers without the slice, the arrows'
// look without the arrows, a slice with no picture to draw it in.
std::string sliceRefusal(const CLI::App& app, const SimOptions& o) {
    // --direction-only is a flag, and its count is nonzero only when it is given. An empty result
    // means every rule holds.
    const bool slice = app.count("--slice") > 0;
    for (const char* option : {"--slice-layers", "--slice-about", "--direction-only"}) {
        if (!slice && app.count(option) > 0) {
            return std::string(option) + ": needs --slice";
        }
    }
    if (slice && !o.recording()) {
        return "--slice: draws into pictures; give --png or --video";
    }
    return {};
}
#endif

// The largest count --frames and --every accept, 10^12, which fits easily in a long long.
constexpr long long manyFrames = 1'000'000'000'000LL;

} // namespace

// Options bound straight to fields of o keep SimOptions' initial values unless given. Options
// bound to local strings are converted only after a parse succeeds.
SimCommandLine parseSimCommandLine(int argc, char** argv) {
    SimCommandLine line;
    SimOptions& o = line.options;
    CLI::App app("Runs Brellum's simulation without a window and prints the spheres.",
                 "brellum-sim");
    // Sets the width of the help's option column.
    app.get_formatter()->column_width(24);
    app.set_version_flag("--version", "brellum-sim " BRELLUM_VERSION);

    app.add_option("--load", o.load,
                   "start from this scene instead of the fresh start, or replay this run file's "
                   "actions at their frames (to its last frame unless --frames says)")
        ->type_name("FILE");
    app.add_option("--save", o.save, "write the scene to FILE after the last frame")
        ->type_name("FILE");
    app.add_option("--save-run", o.saveRun,
                   "write the run to FILE after the last frame: its start and every action "
                   "(a run file's and the options'), for --load to replay")
        ->type_name("FILE");
    app.add_option("--frames", o.frames, "frames to run, 0 or more (default 0)")
        ->type_name("N")
        ->check(wholeNumber("a whole number of frames, 0 or more", 0, manyFrames));
    app.add_option("--spheres", o.spheres,
                   "number of spheres, 1 to 300, set as the count control does")
        ->type_name("N")
        ->check(wholeNumber("a whole number from 1 to 300", 1, 300));
    app.add_option("--strength", o.strength, "interaction strength (10 at the fresh start)")
        ->type_name("F")
        ->check(finiteNumber);
    app.add_option("--arrow", o.arrow, "arrow scale (5 at the fresh start)")
        ->type_name("F")
        ->check(finiteNumber);
    app.add_option("--every", o.every, "also print (and picture) after every K-th frame")
        ->type_name("K")
        ->check(wholeNumber("a whole number of frames, 1 or more", 1, manyFrames));
    // Points are kept as text for the validator and converted into o.probes after parsing.
    std::vector<std::string> probes;
    app.add_option("--probe", probes,
                   "after the last frame, print the field and potential at this point: "
                   "probe X Y Z Fx Fy Fz V (repeatable)")
        ->type_name("X,Y,Z")
        ->check(accepting("a point X,Y,Z of three finite numbers", [](const std::string& text) {
            std::array<double, 3> point{};
            return parsePoint(text, point);
        }));
    app.add_option("--xyz", o.xyz,
                   "write every frame (every K-th with --every) into FILE as extended XYZ, "
                   "which ASE and OVITO read")
        ->type_name("FILE");
    app.add_flag("--energy", o.energy,
                 "print energy FRAME K U E after every K-th frame (--every) and the last");
    // Only turned into o.format after parsing. Its "csv" default does not count as given when
    // `print` is decided.
    std::string format = "csv";
    app.footer(
        "With --png or --video the spheres are printed only when --format is given.\n"
        "Formats: csv prints frame,sphere,x,y,z,px,py,pz,charge with floats as %.9g;\n"
        "hex prints index x y z px py pz charge with floats in C's %a, for exact\n"
        "comparisons. Bad input (options or a scene): one line on standard error, exit status\n"
        "2; a scene, picture or video that cannot be written: exit status 1, and any earlier\n"
        "file stays as it was. Pictures and videos are drawn without a display.");
    app.add_option("--format", format, "how the spheres are printed (default csv)")
        ->type_name("csv|hex")
        ->check(
            accepting("csv or hex", [](const std::string& v) { return v == "csv" || v == "hex"; }));
    app.add_option("--kernel", o.kernel,
                   "interaction kernel, all bit for bit the same: auto (the default: each "
                   "kernel timed on this processor, the fastest taken), " +
                       kernelNames())
        ->type_name("NAME")
        ->check(accepting("one of " + kernelNames(), isKernel));
    // hardware_concurrency may return 0, which is clamped to 1. A machine with 128 cores gets 64,
    // the most --threads accepts.
    o.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    app.add_option("--threads", o.threads,
                   "threads for the interaction, 1 to 64 (default: one per core when that is "
                   "faster at the run's sphere count, timed; one when recording); the numbers "
                   "are the same with any number")
        ->type_name("N")
        ->check(wholeNumber("a whole number from 1 to 64", 1, 64));
    app.add_flag(
        "--bench", o.bench,
        "print only: frames= spheres= seconds= frames_per_s= ns_per_pair= threads= kernel=");
    app.add_option("--radius", o.radius, "sphere radius (1 at the fresh start)")
        ->type_name("F")
        ->check(finiteNumber);
    // Empty means --look was not given, so o.look stays Look::unchanged.
    std::string look;
    app.add_option("--look", look, "plain shapes or planet textures, as the control sets it")
        ->type_name("plain|textured")
        ->check(accepting("plain or textured",
                          [](const std::string& v) { return v == "plain" || v == "textured"; }));
    app.add_flag("--chase", o.chase, "switch the chase camera on before the first frame");
#ifdef BRELLUM_SIM_RECORDING
    app.add_option("--png", o.pngDirectory,
                   "write a PNG of every frame (every K-th with --every) into DIR, named by "
                   "frame number")
        ->type_name("DIR");
    app.add_option("--video", o.video,
                   "record every frame (every K-th with --every) into FILE: .mp4 (H.264) or "
                   ".webp (animated WebP)")
        ->type_name("FILE");
    app.add_option("--fps", o.framesPerSecond, "video frames per second, 1 to 240 (default 60)")
        ->type_name("N")
        ->check(wholeNumber("a whole number from 1 to 240", 1, 240));
    const int largest = render::OffscreenContext::maxSide;
    std::string size;
    app.add_option("--size", size, "picture size in pixels (default 800x800)")
        ->type_name("WxH")
        ->check(accepting("WxH, each side from 1 to " + std::to_string(largest),
                          [largest](const std::string& v) {
                              int w = 0;
                              int h = 0;
                              return parseSize(v, largest, w, h);
                          }));
    // The flag's count argument is unused. Giving the flag at all switches the bar off.
    app.add_flag(
        "--no-progress", [&o](std::int64_t) { o.progress = false; },
        "no progress bar, even on a terminal");
    std::string slicePlane, sliceLayers, sliceAbout;
    app.add_option("--slice", slicePlane,
                   "draw the field on a plane through the box, across axis x, y or z, OFFSET "
                   "from the centre (-50 to 50, default 0)")
        ->type_name("x|y|z[:OFFSET]")
        ->check(accepting("x, y or z, optionally with :OFFSET from -50 to 50",
                          [](const std::string& v) {
                              FieldSlice slice;
                              return parseSlicePlane(v, slice);
                          }));
    app.add_option("--slice-layers", sliceLayers,
                   "what the slice shows: the potential in colours (map), lines of equal "
                   "potential (contours), field arrows (arrows); default map,contours")
        ->type_name("LIST")
        ->check(accepting("one or more of map, contours, arrows, comma-separated, each once",
                          [](const std::string& v) {
                              FieldSlice slice;
                              return parseSliceLayers(v, slice);
                          }));
    app.add_option("--slice-about", sliceAbout,
                   "the colours and contour levels centred on 0 or on the slice's mean "
                   "(default zero)")
        ->type_name("zero|mean")
        ->check(accepting("zero or mean",
                          [](const std::string& v) { return v == "zero" || v == "mean"; }));
    app.add_flag("--direction-only", o.slice.directionOnly,
                 "every field arrow opaque, whatever the field's strength");
    app.add_option("--pick", o.pick,
                   "pick sphere I (from 0, as the scene lists them), marked in the pictures")
        ->type_name("I")
        ->check(wholeNumber("a whole number from 0 to 299", 0, maxSpheres - 1));
    app.add_option("--field-lines", o.fieldLines,
                   "draw N lines of the picked sphere's field, 1 to " +
                       std::to_string(fieldLinesLimit) +
                       ", with arrowheads the way of the field (a neutral sphere has none)")
        ->type_name("N")
        ->check(wholeNumber("a whole number from 1 to " + std::to_string(fieldLinesLimit), 1,
                            fieldLinesLimit));
    std::string colourBy, colourRange;
    app.add_option("--colour-by", colourBy,
                   "colour the spheres by charge (blue, white at 0, red), speed, push or kinetic "
                   "energy (dark violet to yellow), with a legend at the left; the plain look")
        ->type_name("charge|speed|push|energy")
        ->check(accepting("one of charge, speed, push, energy", [](const std::string& v) {
            ColourBy by = ColourBy::none;
            return parseColourBy(v, by);
        }));
    app.add_option("--colour-range", colourRange,
                   "the colours' range: each frame's lowest to highest (auto, the default), "
                   "every frame's so far (run), or fixed from LO to HI")
        ->type_name("auto|run|LO:HI")
        ->check(accepting("auto, run, or LO:HI with finite LO below HI", [](const std::string& v) {
            ColourRange range;
            return parseColourRange(v, range);
        }));
#endif

    // In CLI11, CallForHelp and CallForVersion derive from ParseError, so they must be caught
    // before it. Otherwise --help would be reported as a refusal.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        line.outcome = SimCommandLine::Outcome::answered;
        line.message = app.help();
        return line;
    } catch (const CLI::CallForVersion&) {
        line.outcome = SimCommandLine::Outcome::answered;
        line.message = app.version() + "\n";
        return line;
    } catch (const CLI::ParseError& error) {
        line.outcome = SimCommandLine::Outcome::refused;
        line.message = std::string(error.what()) + " (try --help)";
        return line;
    }
    o.format = format == "hex" ? SimOptions::Format::hex : SimOptions::Format::csv;
    // Distinguishes an explicit "--frames 0" from the default 0, which lets a loaded run file run
    // to its last frame.
    o.framesGiven = app.count("--frames") > 0;
    for (const std::string& text : probes) {
        // The result is ignored because the validator has already accepted each text. emplace_back
        // adds a zeroed point for parsePoint to fill.
        parsePoint(text, o.probes.emplace_back());
    }
    // While recording, spheres are printed only when --format is given explicitly.
    o.print = !o.recording() || app.count("--format") > 0;
    // Drawing and encoding need the cores: an interaction thread waiting for its partner
    // would only take time from them.
    if (o.recording() && app.count("--threads") == 0) {
        o.threads = 1;
    }
    // Timing decides the thread count only when neither recording nor an explicit --threads has
    // fixed it.
    o.threadsTimed = !o.recording() && app.count("--threads") == 0;
    if (o.kernel == "auto") {
        // An empty kernel is SimOptions' way of saying the fastest kernel is timed and taken.
        o.kernel.clear();
    }
    if (!look.empty()) {
        o.look = look == "textured" ? SimOptions::Look::textured : SimOptions::Look::plain;
    }
#ifdef BRELLUM_SIM_RECORDING
    if (!size.empty()) {
        parseSize(size, largest, o.width, o.height);
    }
    // The slice rules are checked before the pick and colour rules, so a command line that breaks
    // both reports the slice's problem. Both checks run after look and size are set.
    if (const std::string refusal = sliceRefusal(app, o); !refusal.empty()) {
        line.outcome = SimCommandLine::Outcome::refused;
        line.message = refusal + " (try --help)";
        return line;
    }
    if (const std::string refusal = pickAndColourRefusal(app, o); !refusal.empty()) {
        line.outcome = SimCommandLine::Outcome::refused;
        line.message = refusal + " (try --help)";
        return line;
    }
    // Called even when colourBy is empty. In that case it returns false and o.colourBy keeps its
    // default, none.
    parseColourBy(colourBy, o.colourBy);
    if (!colourRange.empty()) {
        parseColourRange(colourRange, o.colourRange);
    }
    if (!slicePlane.empty()) {
        // The text passed validation, so parseSlicePlane succeeds here and sets the axis and
        // offset.
        o.slice.shown = true;
        parseSlicePlane(slicePlane, o.slice);
    }
    // Without --slice-layers, the slice keeps the layers o.slice was built with.
    if (!sliceLayers.empty()) {
        parseSliceLayers(sliceLayers, o.slice);
    }
    // An empty or "zero" value gives false, so the colours centre on 0 unless "mean" is given.
    o.slice.aboutMean = sliceAbout == "mean";
    // Checked only after the layers are final. --direction-only without --slice has already been
    // refused by sliceRefusal.
    if (o.slice.directionOnly && !o.slice.arrows) {
        line.outcome = SimCommandLine::Outcome::refused;
        line.message = "--direction-only: needs the arrows layer (--slice-layers ...,arrows) "
                       "(try --help)";
        return line;
    }
    // The video path is checked against the size and frame rate already set. There is no early
    // return, because the function returns line right after this block anyway.
    if (!o.video.empty()) {
        const std::string refusal =
            VideoWriter::refusal(o.video, {o.width, o.height, o.framesPerSecond});
        if (!refusal.empty()) {
            line.outcome = SimCommandLine::Outcome::refused;
            line.message = "--video: " + refusal + " (try --help)";
        }
    }
#endif
    return line;
}
