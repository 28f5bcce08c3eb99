#pragma once
// Command line of brellum-sim: the simulation of the window, run without one.
#include <string>

struct SimOptions {
    long long frames = 0;
    int spheres = 100;
    float strength = 10; // fieldAdjuster
    float arrow = 5;     // arrowLengthener
    long long every = 0; // 0: print after the last frame only
    enum class Format { csv, hex } format = Format::csv;
    std::string kernel; // empty: the fastest
    bool bench = false;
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
