#pragma once
// A run file: how a run started and everything the user did in it, frame by frame, so that it
// can be replayed exactly (in the window's timeline, or drawn again by brellum-sim at any
// size). It holds the start as a scene (the same JSON as a scene file, inside) with what a scene
// leaves to the window (steps per frame, the trails, the pick), the last frame of the run, and
// the action log (run_action_json.h), one action to a line:
//
//   {"format": "brellum-run", "version": 1, "stepsPerFrame": 1,
//    "trails": {"on": false, "length": 100}, "picked": -1, "lastFrame": 5000,
//    "start": {"format": "brellum-scene", ...},
//    "actions": [{"frame": 120, "strength": "0x1.ep+5"}, ...]}
//
// Read as strictly as a scene: unknown and duplicate keys, values out of range and actions out
// of frame order are refused, naming the place.
#include "run_history.h"
#include "scene.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr char runFormatName[] = "brellum-run";
inline constexpr int runFormatVersion = 1;
// About 750 000 logged actions (reading them takes about 12 bytes of memory for each byte);
// a run file beyond it is refused rather than read into memory.
inline constexpr std::size_t maxRunFileBytes = std::size_t{32} << 20;
// Far beyond any run played (500 frames/s for over 60 years).
inline constexpr long long maxRunFrames = 1'000'000'000'000LL;

struct RunRecording {
    Scene start; // frame 0, before the actions logged at frame 0; with the view
    int stepsPerFrame = 1;
    bool trailsOn = false;
    int trailLength = 100;
    int picked = -1;
    long long lastFrame = 0;
    std::vector<LoggedAction> actions; // in frame order, each at 0..lastFrame
};

// A history's start and log up to its last frame, with a title and notes for its start scene.
// The start's trail points are not kept: a history begins where they are empty (a fresh start,
// Restart or Open).
RunRecording recordingOf(const RunHistory& history, const std::string& title = {},
                         const std::string& notes = {});

// Puts `run` at the recording's start (its kernel and threads stay its own); the actions logged
// at frame 0 are the caller's to apply, as a RunHistory's beginWithLog() does.
void startRun(Run& run, const RunRecording& recording);

std::string runText(const RunRecording& recording);

// Reads the text of a run file; on failure says what is wrong in `error`, in one line.
std::optional<RunRecording> parseRun(const std::string& text, std::string& error);

// What a file Brellum saved holds: a run, or a scene.
struct SavedFile {
    std::optional<RunRecording> run;
    std::optional<Scene> scene;
};

// Reads a run file (at most maxRunFileBytes, then parseRun) or, when the file is no run at all,
// a scene file (at most maxSceneFileBytes), reading it once. On failure nothing; `error` names
// the file and says why, and `refusedAsRun` tells whether it was refused as a run (a broken
// one, or unreadable) rather than as a scene.
std::optional<SavedFile> readRunOrSceneFile(const std::string& path, std::string& error,
                                            bool& refusedAsRun);

// Writes the run file atomically (writeFileAtomically).
bool writeRunFile(const std::string& path, const RunRecording& recording, std::string& error);
