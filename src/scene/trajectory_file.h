#pragma once
// A run's frames as an extended XYZ file, the trajectory format that ASE and OVITO read: per
// frame the sphere count, a comment line with the box as the lattice, the columns and the frame
// number, then one line per sphere: an element standing for its charge (ASE takes only
// chemical symbols as species; the charge itself is in its own column), position, momentum and
// charge. Floats with nine significant digits, which read back as the same floats.
//
// The file is written beside its path and put in place whole by finish(): a run cut short, or
// a full disk, leaves any earlier file at the path as it was.
#include "atomic_file.h"
#include "simulation.h"

#include <string>

// The element that stands for a charge: ions of that charge where there are common ones
// (Cl- S2- N3- C4- for the negative, Na+ Mg2+ Al3+ Si4+ P5+ for the positive, Ar for none).
const char* elementForCharge(int charge);

class TrajectoryFile {
  public:
    explicit TrajectoryFile(const std::string& path);
    // Why the file cannot be written, in one line naming it; empty while all is well.
    const std::string& error() const { return error_; }

    bool addFrame(const Simulation& sim);
    bool finish();

  private:
    bool failed();

    std::string path_;
    AtomicFile file_;
    std::string error_;
};
