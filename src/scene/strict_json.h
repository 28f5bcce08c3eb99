#pragma once
// Reading JSON strictly, for files that must mean exactly one thing: every key known, every
// number whole or exact and in range, no key twice. Each refusal names the place it was found
// ("spheres[2].charge") and what is wrong there, on one line.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace strict_json {

using nlohmann::json;

// What is wrong, with the place it was found; thrown by every check here.
struct Refusal {
    std::string what;
};

[[noreturn]] void refuse(const std::string& where, const std::string& what);

// The file's own text, for a reason: in double quotes, with line breaks and other control
// characters escaped as JSON writes them, and cut short after 60 bytes, so that the reason stays
// one readable line whatever the file holds.
std::string quote(const std::string& text);

// The place of `key` inside `where` ("chase" and "on" make "chase.on").
std::string at(const std::string& where, const std::string& key);

// Parses JSON, refusing a key that appears twice in one object: the standard leaves it open
// which one counts.
json parseStrictly(const std::string& text);

// An object's keys: every required one present, nothing else.
void expectKeys(const json& object, const std::string& where,
                std::initializer_list<const char*> required,
                std::initializer_list<const char*> optional = {});

void expectArray(const json& value, const std::string& where, std::size_t size);

long long wholeNumber(const json& value, const std::string& where, long long minimum,
                      long long maximum);

bool boolean(const json& value, const std::string& where);

// A hexadecimal (or decimal) float as text, read exactly; never NaN or infinite. With `asFloat`
// the text is read as a float, so it rounds once, as the float it stands for.
double exactNumber(const json& value, const std::string& where, bool asFloat);

float exactFloat(const json& value, const std::string& where);

} // namespace strict_json
