#pragma once
// A scene: everything that decides what a run does next, kept in a text file so that a run can
// be saved, shared and reopened, and then continues bit for bit as if it had never stopped.
//
// The file is JSON. Every float is written as a C hexadecimal float ("0x1.4p+3"), which reads
// back to the same bits; readable decimals stand beside the spheres for people, and are not
// read. Unknown keys, duplicate keys and values out of range are refused, naming what is wrong.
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
};

inline constexpr char sceneFormatName[] = "brellum-scene";
inline constexpr int sceneFormatVersion = 1;
// No scene of 300 spheres comes near this; anything larger is not a scene.
inline constexpr std::size_t maxSceneFileBytes = 1 << 20;

// The scene as the text of a scene file.
std::string sceneText(const Simulation& simulation, const std::optional<SceneView>& view);

// Reads the text of a scene file. On failure returns nothing and says what is wrong in `error`,
// in a few words, without the file's name.
std::optional<Scene> parseScene(const std::string& text, std::string& error);

// Reads a scene file: at most maxSceneFileBytes, then parseScene. The error names the file.
std::optional<Scene> readSceneFile(const std::string& path, std::string& error);
