// A scene's title and notes: text that people write and other programs show, so it is held to
// what every such program can show safely.
#include "scene.h"

#include <cstdint>

namespace {

// The code points of `text`, as `use` takes them; false for anything that is not UTF-8 (an
// overlong form, a surrogate, a code point past U+10FFFF, a cut-off sequence).
template <typename Use> bool eachCodePoint(const std::string& text, Use use) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80         ? 1
                           : lead >> 5 == 0x6  ? 2
                           : lead >> 4 == 0xE  ? 3
                           : lead >> 3 == 0x1E ? 4
                                               : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (next >> 6 != 0x2) {
                return false;
            }
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF) || !use(codePoint)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool isControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

} // namespace

bool isSceneTitle(const std::string& text) {
    return text.size() <= maxSceneTitleBytes &&
           eachCodePoint(text, [](std::uint32_t c) { return !isControl(c); });
}

bool isSceneNotes(const std::string& text) {
    return text.size() <= maxSceneNotesBytes &&
           eachCodePoint(text, [](std::uint32_t c) { return c == '\n' || !isControl(c); });
}
