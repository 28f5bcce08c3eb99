// Text in, a scene out: the reader must refuse the text with a one-line reason or give a scene
// that writes back and reads again as the same state, and never crash or read out of bounds.
#include "scene.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Scene> scene = parseScene(text, error);
    if (!scene) {
        if (error.empty() || error.find('\n') != std::string::npos) {
            std::abort(); // a refusal says why, on one line
        }
        return 0;
    }
    const std::optional<Scene> again =
        parseScene(sceneText(scene->simulation, scene->view, scene->title, scene->notes), error);
    if (!again || again->title != scene->title || again->notes != scene->notes ||
        !(again->simulation.sphereArray == scene->simulation.sphereArray) ||
        !(again->simulation.chargeSource == scene->simulation.chargeSource) ||
        !(again->simulation.positionSource == scene->simulation.positionSource)) {
        std::abort(); // what was read must write back as itself
    }
    return 0;
}
