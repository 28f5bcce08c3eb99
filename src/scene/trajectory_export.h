#pragma once
// File > Export Trajectory: a stretch of a run's history as an extended XYZ file
// (trajectory_file.h), made again exactly from the history.
#include "run_history.h"

#include <string>

// Writes frames `first` to `last` of the history (clamped to it), every `every`-th counted from
// `first`, `last` always included. The run is put back at the frame it stood at. The file
// appears whole or not at all; on failure `error` says why in one line. Numbers are written
// the same in every locale.
bool exportTrajectory(RunHistory& history, const std::string& path, long long first, long long last,
                      long long every, std::string& error);
