#pragma once
// Reading a whole text file that must be small: a scene or a run file. Anything larger than its
// kind can be is refused before it is read into memory.
#include <cstddef>
#include <optional>
#include <string>

// The file's text, at most `maxBytes`. On failure nothing, and `error` names the path and says
// why ("too large for a scene (over 1 MiB)", with `kind` "a scene").
std::optional<std::string> readLimitedFile(const std::string& path, std::size_t maxBytes,
                                           const std::string& kind, std::string& error);

// The refusal of a file over `maxBytes` for `kind`, as readLimitedFile words it.
std::string tooLargeFor(const std::string& path, std::size_t maxBytes, const std::string& kind);
