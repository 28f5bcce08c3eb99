/*
 * Builds each frame as one text block, a count line, a comment line and one line per sphere, and
 * writes it through an atomic file that finish() commits. The first failure is kept as the error,
 * and every later call then returns false without writing.
 */
#include "trajectory_file.h"

#include <cstdio>

const char* elementForCharge(int charge) {
    static const char* const elements[] = {"B",  "C",  "N",  "S",  "Cl", "Ar",
                                           "Na", "Mg", "Al", "Si", "P"};
    // The charge plus 5 indexes the 11 entries, so -5 is index 0 and 5 is index 10; any other
    // charge gets "X".
    return charge >= -5 && charge <= 5 ? elements[charge + 5] : "X";
}

TrajectoryFile::TrajectoryFile(const std::string& path) : path_(path), file_(path) {
    if (!file_.isOpen()) {
        failed();
    }
}

bool TrajectoryFile::failed() {
    if (error_.empty()) {
        // Only the first failure is kept, so its reason is not overwritten by a later one.
        error_ = path_ + ": cannot be written (" + file_.reason() + "); nothing was changed";
    }
    // It always returns false, so `write(...) || failed()` records the reason and still reports
    // the failure.
    return false;
}

bool TrajectoryFile::addFrame(const Simulation& sim) {
    if (!error_.empty()) {
        return false;
    }
    char line[256];
    std::string block = std::to_string(sim.sphereArray.size()) + "\n";
    // The box's side as the lattice; its centre is the origin, so positions run from -side/2.
    std::snprintf(line, sizeof line,
                  "Lattice=\"%.9g 0 0 0 %.9g 0 0 0 %.9g\" "
                  "Properties=species:S:1:pos:R:3:momenta:R:3:charge:R:1 frame=%llu "
                  "pbc=\"F F F\"\n",
                  double{boxSide}, double{boxSide}, double{boxSide}, sim.frame);
    block += line;
    for (const QVSphere& s : sim.sphereArray) {
        std::snprintf(line, sizeof line, "%s %.9g %.9g %.9g %.9g %.9g %.9g %d\n",
                      elementForCharge(s.electricCharge()), double{s.x()}, double{s.y()},
                      double{s.z()}, double{s.px()}, double{s.py()}, double{s.pz()},
                      s.electricCharge());
        block += line;
    }
    // The whole frame goes out in one write, so each frame's text is either added in full or the
    // failure is recorded.
    return file_.write(block) || failed();
}

bool TrajectoryFile::finish() {
    // After an earlier failure nothing is committed, which leaves any file already at the path in
    // place.
    return error_.empty() && (file_.commit() || failed());
}
