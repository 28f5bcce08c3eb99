// Text in, a run out: the reader must refuse the text with a one-line reason or give a run that
// writes back and reads again as itself, and never crash or read out of bounds.
#include "run_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<RunRecording> run = parseRun(text, error);
    if (!run) {
        if (error.empty() || error.find('\n') != std::string::npos) {
            std::abort(); // a refusal says why, on one line
        }
        return 0;
    }
    const std::string written = runText(*run);
    const std::optional<RunRecording> again = parseRun(written, error);
    if (!again || runText(*again) != written || again->actions.size() != run->actions.size()) {
        std::abort(); // what was read must write back as itself
    }
    for (std::size_t i = 0; i < run->actions.size(); ++i) {
        if (again->actions[i].frame != run->actions[i].frame ||
            !(again->actions[i].action == run->actions[i].action)) {
            std::abort();
        }
    }
    return 0;
}
