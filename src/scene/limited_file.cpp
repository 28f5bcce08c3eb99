#include "limited_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

std::optional<std::string> readLimitedFile(const std::string& path, std::size_t maxBytes,
                                           const std::string& kind, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    struct stat info {};
    if (!file || stat(path.c_str(), &info) != 0) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + ": not a file";
        return std::nullopt;
    }
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > maxBytes) {
        error =
            path + ": too large for " + kind + " (over " + std::to_string(maxBytes >> 20) + " MiB)";
        return std::nullopt;
    }
    if (text.empty()) {
        error = path + ": empty";
        return std::nullopt;
    }
    return text;
}
