#pragma once
// The example scenes that ship with Brellum: scene files in the examples folder of the
// resource folder (resources/examples beside the programs in the build tree,
// share/brellum/examples once installed), each with a title and notes on what to watch.
#include <string>
#include <vector>

inline constexpr char exampleSceneFolderName[] = "examples"; // inside the resource folder

struct ExampleScene {
    std::string path;
    std::string title; // the file's name when the scene has no title
    std::string notes;
};

// Every scene file (*.json) in `folder`, in the order of their file names; a file that is not
// a readable scene is left out, so that one damaged file does not hide the others. None when the
// folder is missing.
std::vector<ExampleScene> exampleScenes(const std::string& folder);
