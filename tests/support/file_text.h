#pragma once
// A whole file's bytes, or nothing when it cannot be read.
#include <fstream>
#include <iterator>
#include <string>

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
