/*
 * Lists the example scenes in a folder. It takes the regular .json files found there, sorted by
 * path, and reads each with readSceneFile. A file is kept only when it parses, titled by the
 * scene's title or else by the file's stem.
 */
#include "example_scenes.h"

#include "scene.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::vector<ExampleScene> exampleScenes(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code failed;
    // A directory error, such as a missing folder, ends the listing with whatever was found before
    // it.
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end;
         it.increment(failed)) {
        if (it->path().extension() == ".json" && it->is_regular_file(failed)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<ExampleScene> examples;
    for (const fs::path& file : files) {
        std::string error;
        const std::optional<Scene> scene = readSceneFile(file.string(), error);
        if (scene) {
            examples.push_back({file.string(),
                                scene->title.empty() ? file.stem().string() : scene->title,
                                scene->notes});
        }
    }
    return examples;
}
