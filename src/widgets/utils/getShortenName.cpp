/*
 * Shortens a name by whole words, measuring each candidate, and leaves cutting inside a word to
 * getNameWithEllipsis.
 */
#include "widgets/utils/getShortenName.h"

#include "widgets/utils/getNameWithEllipsis.h"

#include <vector>

namespace lobwick::widgets {

namespace {

// Always gives at least one word, so parts[0] is valid even for an empty name. Two spaces in a row
// give an empty word between them.
std::vector<std::string> words(const std::string& name) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = name.find(' ', start);
        out.push_back(name.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return out;
        start = space + 1;
    }
}

// The first UTF-8 character of a word.
std::string initial(const std::string& word) {
    if (word.empty()) return {};
    std::size_t end = 1;
    // Bytes of the form 10xxxxxx continue a character, so a two-byte first letter is kept whole.
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80)
        ++end;
    return word.substr(0, end);
}

}  // namespace

std::string getShortenName(platform::TextField& field, const std::string& name, const NameMeasure& measure) {
    field.setMultiline(false);
    if (measure(name) < kNameRoom) return name;
    const std::vector<std::string> parts = words(name);
    if (measure(parts[0]) > kNameRoom) return getNameWithEllipsis(field, parts[0], measure);
    std::string result = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string longer = result + " " + parts[i];
        if (measure(longer) <= kNameRoom) {
            result = longer;
            continue;
        }
        // If "Ana Beatriz" measures 95 and "Ana B." 45, the result is "Ana B.". Later words are
        // never abbreviated.
        if (i == 1) {
            const std::string abbreviated = parts[0] + " " + initial(parts[1]) + ".";
            if (measure(abbreviated) < kNameRoom) return abbreviated;
        }
        // Stops at the first word that does not fit, so the result never skips a word to take a
        // shorter one.
        break;
    }
    return result;
}

}  // namespace lobwick::widgets
