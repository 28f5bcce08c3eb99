#pragma once
// Command line of brellum-sim: the simulation of the window, run without one.
#include "field_lines.h"
#include "field_slice.h"
#include "sphere_colouring.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct SimOptions {
    long long frames = 0;
    bool framesGiven = false; // without --frames, a loaded run file runs to its last frame
    // Given: set as the controls would, before the first frame, on the fresh or loaded scene.
    std::optional<int> spheres;
    std::optional<float> strength; // fieldAdjuster
    std::optional<float> arrow;    // arrowLengthener
    long long every = 0;           // 0: print after the last frame only
    enum class Format { csv, hex } format = Format::csv;
    bool print = true;  // off when recording, unless a format is asked for
    std::string kernel; // empty: the fastest, timed on this processor
    bool bench = false;
    int threads = 1;             // threads that share out the interaction
    bool threadsTimed = false;   // `threads` only when timing says they pay
    std::string load;            // a scene or a run file to start from instead of the fresh start
    std::string save;            // where to write the scene after the last frame
    std::string saveRun;         // where to write the run made: its start and every action
    std::optional<float> radius; // radiusAdjuster
    // Readouts of the field and the energies (see field.h).
    std::vector<std::array<double, 3>> probes; // printed after the last frame
    bool energy = false;                       // printed after every K-th frame and the last
    std::string xyz; // an extended XYZ trajectory: every frame, or every `every`-th

    // Recording: pictures of the frames, drawn offscreen exactly as the window draws them.
    std::string pngDirectory; // one PNG every `every` frames (every frame when 0)
    std::string video;        // every frame, or every `every`-th, into an .mp4 or .webp
    int framesPerSecond = 60;
    int width = 800;
    int height = 800;
    enum class Look { unchanged, plain, textured } look = Look::unchanged;
    bool chase = false;      // the chase switched on before the first frame, as the control does
    bool progress = true;    // a progress bar on standard error when it is a terminal
    FieldSlice slice;        // drawn into the pictures when shown
    std::optional<int> pick; // the picked sphere, marked in the pictures
    int fieldLines = 0;      // lines of the picked sphere's field; 0: none
    ColourBy colourBy = ColourBy::none; // the plain look's spheres coloured by it
    ColourRange colourRange;

    bool recording() const { return !pngDirectory.empty() || !video.empty(); }
};

struct SimCommandLine {
    enum class Outcome {
        run,      // go on with `options`
        answered, // --help or --version: print `message` on standard output, exit 0
        refused,  // bad input: print `message` (one line) on standard error, exit 2
    } outcome = Outcome::run;
    SimOptions options;
    std::string message;
};

// Parses argv with one table of options, which also gives the usage text.
SimCommandLine parseSimCommandLine(int argc, char** argv);
