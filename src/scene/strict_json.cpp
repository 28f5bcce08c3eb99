/*
 * Reads JSON text in two passes: a scan that builds nothing finds the first syntax error or a key
 * repeated inside one object, and only text that passes both is parsed into a json value. The
 * checking functions then each take a value and its place, built with at(), and either return the
 * typed value or throw a Refusal naming that place. File text reaches a reason only through quote,
 * so every reason stays one line. The checks share no state, so they can be called in any order
 * after parsing.
 */
#include "strict_json.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace strict_json {

void refuse(const std::string& where, const std::string& what) {
    // With no place, as in parseStrictly's refusals, the reason is the bare message; otherwise it
    // reads "spheres[2].charge: message".
    throw Refusal{where.empty() ? what : where + ": " + what};
}

std::string quote(const std::string& text) {
    constexpr std::size_t shown = 60;
    // The text was read by the JSON parser, so it is valid UTF-8; cutting it may split a
    // character, which the replacing writer turns into U+FFFD.
    const bool cut = text.size() > shown;
    // Passing false for ensure_ascii keeps non-ASCII characters as they are, while the replace
    // handler turns bytes the cut made invalid into U+FFFD instead of throwing.
    const std::string kept = json(cut ? text.substr(0, shown) : text)
                                 .dump(-1, ' ', false, json::error_handler_t::replace);
    // A 100-byte text dumps its first 60 bytes with both quotes; the closing quote is dropped and
    // `..."` is put in its place, so the reader sees the text was cut.
    return cut ? kept.substr(0, kept.size() - 1) + "...\"" : kept;
}

std::string at(const std::string& where, const std::string& key) {
    // With no place the key stands alone, so top-level keys carry no leading dot.
    return where.empty() ? key : where + "." + key;
}

namespace {

// Reads the text once without building anything, to find a key repeated in one object and the
// first syntax error. A parser callback could see the keys too, but nlohmann's callback parser
// goes over an array's earlier elements at the end of each object in it, which is quadratic in a
// long list of actions.
class KeyChecker {
  public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(number_integer_t) { return true; }
    bool number_unsigned(number_unsigned_t) { return true; }
    bool number_float(number_float_t, const string_t&) { return true; }
    bool string(string_t&) { return true; }
    bool binary(binary_t&) { return true; }
    bool start_object(std::size_t) {
        // One set of keys per open object, pushed here and popped at end_object, so keys in nested
        // objects never collide with their parents' keys.
        keysSeen_.emplace_back();
        return true;
    }
    bool key(string_t& key) {
        // Only the first repeated key is kept, and the scan goes on so that a later syntax error
        // is still found and reported ahead of it.
        if (duplicate.empty() && !keysSeen_.back().insert(key).second) {
            duplicate = key;
        }
        return true;
    }
    bool end_object() {
        keysSeen_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        syntaxError = error.what();
        // Returning false stops the scan at the first error, so syntaxError holds exactly one
        // message.
        return false;
    }

    std::string duplicate;
    std::string syntaxError;

  private:
    std::vector<std::set<std::string>> keysSeen_;
};

} // namespace

json parseStrictly(const std::string& text) {
    KeyChecker checker;
    json::sax_parse(text, &checker);
    // A syntax error is reported before a repeated key, whichever comes first in the text.
    if (!checker.syntaxError.empty()) {
        const std::string& what = checker.syntaxError;
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." loses its tag.
        const std::size_t tagEnd = what.find("] ");
        // When the message has no "] " tag end, it is kept whole.
        refuse("", "not valid JSON (" +
                       (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)) + ")");
    }
    if (!checker.duplicate.empty()) {
        refuse("", "the key " + quote(checker.duplicate) + " appears twice in one object");
    }
    // By this point the text has passed the scan without a syntax error.
    return json::parse(text);
}

void expectKeys(const json& object, const std::string& where,
                std::initializer_list<const char*> required,
                std::initializer_list<const char*> optional) {
    // This check comes first, so a non-object is never searched for keys.
    if (!object.is_object()) {
        refuse(where, "expected an object");
    }
    // Missing keys are reported before unknown ones, and the first missing key is the first in
    // `required`'s order.
    for (const char* key : required) {
        if (!object.contains(key)) {
            refuse(where, std::string("missing \"") + key + "\"");
        }
    }
    for (const auto& item : object.items()) {
        bool known = false;
        // A key is known when it appears in either list; both lists are checked for every key in
        // the object.
        for (const auto& list : {required, optional}) {
            for (const char* key : list) {
                known = known || item.key() == key;
            }
        }
        if (!known) {
            refuse(where, "unknown key " + quote(item.key()));
        }
    }
}

void expectArray(const json& value, const std::string& where, std::size_t size) {
    // A non-list and a list of the wrong length get the same message.
    if (!value.is_array() || value.size() != size) {
        refuse(where, "expected a list of " + std::to_string(size));
    }
}

long long wholeNumber(const json& value, const std::string& where, long long minimum,
                      long long maximum) {
    // Floats such as 3.0 are refused, and so are numbers written as text.
    if (!value.is_number_integer()) {
        refuse(where, "expected a whole number");
    }
    const auto mustBeInRange = [&](const std::string& number) {
        refuse(where, "must be from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                          ", not " + number);
    };
    // A value above the long long range is held unsigned, and reading it as long long would not
    // give its value, so it is compared as unsigned first and reported with its own digits.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() > static_cast<unsigned long long>(maximum)) {
        mustBeInRange(std::to_string(value.get<unsigned long long>()));
    }
    const long long number = value.get<long long>();
    if (number < minimum || number > maximum) {
        mustBeInRange(std::to_string(number));
    }
    return number;
}

bool boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) {
        refuse(where, "expected true or false");
    }
    return value.get<bool>();
}

double exactNumber(const json& value, const std::string& where, bool asFloat) {
    // Numbers must come as strings, so they are read by strtod or strtof and not rounded by the
    // JSON parser.
    if (!value.is_string()) {
        refuse(where, "expected a number written as text, such as \"0x1.4p+3\"");
    }
    const std::string text = value.get<std::string>();
    // errno is cleared first, because strtod and strtof only set ERANGE and never clear it.
    errno = 0;
    char* end = nullptr;
    const double number =
        asFloat ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    // An empty string leaves `end` at the start, which is also the string's end, so it needs its
    // own test; text with anything after the number is refused.
    if (text.empty() || end != text.c_str() + text.size()) {
        refuse(where, quote(text) + " is not a number");
    }
    // An overflow to infinity fails isfinite; ERANGE also catches results out of range that stay
    // finite.
    if (!std::isfinite(number) || errno == ERANGE) {
        refuse(where, quote(text) + " is not a finite number");
    }
    return number;
}

float exactFloat(const json& value, const std::string& where) {
    // The strtof result widened to double is exact, so this cast gives back the same float.
    return static_cast<float>(exactNumber(value, where, true));
}

} // namespace strict_json
