#pragma once
// A scene: everything that decides what a run does next, kept in a text file so that a run can
// be saved, shared and reopened, and then continues bit for bit as if it had never stopped.
//
// The file is JSON. Every float is written as a C hexadecimal float ("0x1.4p+3"), which reads
// back to the same bits; readable decimals stand beside the spheres for people, and are not
// read. Unknown keys, duplicate keys and values out of range are refused, naming what is wrong.
//
// Version 2 adds what editing makes: charges of any whole number from -chargeLimit to
// +chargeLimit, 0 included, and a title and notes. A scene that needs none of it is still
// written as version 1, byte for byte as before, so that it opens in any Brellum; both versions
// are read.
//
// Written by scene_text.cpp, read by scene_reading.cpp (with strict_json.h's checks); the view
// is scene_view.h.
#include "atomic_file.h" // scenes are saved with writeFileAtomically
#include "scene_view.h"
#include "simulation.h"

#include <optional>
#include <string>

struct Scene {
    Simulation simulation;
    std::optional<SceneView> view;
    std::string title; // one line of UTF-8 text, empty for none
    std::string notes; // UTF-8 paragraphs: what to watch, and why
};

inline constexpr char sceneFormatName[] = "brellum-scene";
inline constexpr int sceneFormatVersion = 2;            // the newest, read and written
inline constexpr int sceneFormatFirstVersion = 1;       // the oldest still read
inline constexpr std::size_t maxSceneTitleBytes = 200;  // of UTF-8, a line or two of text
inline constexpr std::size_t maxSceneNotesBytes = 4000; // a few paragraphs

// Whether a text can be a scene's title (no control characters at all) or notes (line breaks
// allowed, no other control character): within its length in bytes and valid UTF-8. A scene
// is written only with a title and notes that pass, as nothing else reads back.
bool isSceneTitle(const std::string& text);
bool isSceneNotes(const std::string& text);
// No scene of 300 spheres comes near this; anything larger is not a scene.
inline constexpr std::size_t maxSceneFileBytes = 1 << 20;

// The scene as the text of a scene file: version 1 when the spheres' charges are all +-1 or
// +-2 and there is no title and no notes, version 2 otherwise. A title or notes that are not
// isSceneTitle / isSceneNotes are left out, as they could not be read back.
std::string sceneText(const Simulation& simulation, const std::optional<SceneView>& view,
                      const std::string& title = {}, const std::string& notes = {});

// Reads the text of a scene file. On failure returns nothing and says what is wrong in `error`,
// in a few words, without the file's name.
std::optional<Scene> parseScene(const std::string& text, std::string& error);

// Reads a scene file: at most maxSceneFileBytes, then parseScene. The error names the file.
std::optional<Scene> readSceneFile(const std::string& path, std::string& error);
