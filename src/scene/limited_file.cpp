/*
 * Reads a size-limited file into a string in 64 KiB pieces. Missing, non-regular, empty and
 * oversized files are refused with a message that names the path, and tooLargeFor words the size
 * refusal so that other readers can use the same text.
 */
#include "limited_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

std::string tooLargeFor(const std::string& path, std::size_t maxBytes, const std::string& kind) {
    return path + ": too large for " + kind + " (over " + std::to_string(maxBytes >> 20) + " MiB)";
}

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
    // Read in pieces up to one byte past the limit: a buffer of the limit's size would be
    // megabytes written for every small file opened.
    std::string text;
    // Room for the file's size as stat reports it, capped at the limit, plus the one byte that
    // shows it is too large.
    text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(
                     static_cast<std::uintmax_t>(info.st_size), maxBytes)) +
                 1);
    char piece[1 << 16];
    while (text.size() <= maxBytes) {
        file.read(piece, sizeof piece);
        const auto got = static_cast<std::size_t>(file.gcount());
        // Never more than one byte past the limit is kept. With a 1 MiB limit and a 2 MiB file,
        // sixteen pieces fill exactly 1 048 576 bytes and the loop goes on. The seventeenth piece
        // adds one byte, so the size check refuses the file.
        text.append(piece, std::min(got, maxBytes + 1 - text.size()));
        if (got < sizeof piece) {
            break;
        }
    }
    if (text.size() > maxBytes) {
        error = tooLargeFor(path, maxBytes, kind);
        return std::nullopt;
    }
    if (text.empty()) {
        error = path + ": empty";
        return std::nullopt;
    }
    return text;
}
