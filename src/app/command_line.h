#pragma once
// The command line of the window program.
#include <QString>
#include <QStringList>

struct BrellumCommandLine {
    enum class Outcome {
        run,      // open the window
        answered, // --help or --version: print `message` on standard output, exit 0
        refused,  // bad input: print `message` (one line) on standard error, exit 2
    } outcome = Outcome::run;
    QString message;
    QString scenePath; // a scene to open instead of the fresh start; empty for none
};

// Reads the arguments (the program name first). Needs no display and no application object.
BrellumCommandLine parseBrellumCommandLine(const QStringList& arguments);
