/*
 * Builds JSON by appending to one string, with two flags in place of a stack of open containers.
 * Values, keys and opening brackets first pass through separate(), which decides on the comma;
 * closing brackets bypass it. Pairing begins with ends, and giving each key one value, is left to
 * the caller.
 */
#include "platform/ecs/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lobwick::platform::ecs {

void JsonWriter::separate() {
    // In {"a":1,"b":2} the 1 uses up _afterKey and gets no comma, while "b" finds both flags false
    // and gets one.
    if (_afterKey)
        _afterKey = false;
    else if (!_first)
        _text += ',';
    _first = false;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    _text += '{';
    _first = true;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    _text += '}';
    // The closed container was itself an element of its parent, so what follows needs a comma,
    // even if the closed one was empty and left _first true.
    _first = false;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    _text += '[';
    _first = true;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    _text += ']';
    _first = false;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    _text += ':';
    // Set only after the name is written, since the separate() inside value() would clear it.
    _afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    _text += "null";
    return *this;
}

JsonWriter& JsonWriter::value(bool v) {
    separate();
    _text += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t v) {
    separate();
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room.
    std::array<char, 24> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    _text.append(buffer.data(), end);
    return *this;
}

JsonWriter& JsonWriter::value(std::uint64_t v) {
    separate();
    std::array<char, 24> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    _text.append(buffer.data(), end);
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    separate();
    if (!std::isfinite(v)) {
        _text += "null";
        return *this;
    }
    // The library's own shortest form, so the digits are the dump's.
    std::array<char, 64> buffer;
    // Requires a finite value, hence the test above, and adds no terminator, so the returned end
    // marks the length.
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    _text.append(buffer.data(), end);
    return *this;
}

namespace {

// Written as it stands inside a JSON string.
bool plain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

}  // namespace

JsonWriter& JsonWriter::value(std::string_view v) {
    separate();
    std::size_t i = 0;
    while (i < v.size() && plain(static_cast<unsigned char>(v[i])))
        ++i;
    // Bytes before i are already known to be plain, so the search for non-ASCII starts there.
    for (std::size_t k = i; k < v.size(); ++k)
        if (static_cast<unsigned char>(v[k]) >= 0x80) {
            // Left to the library: it checks the UTF-8 as the dump does.
            _text += nlohmann::json(std::string(v)).dump();
            return *this;
        }
    static constexpr char hex[] = "0123456789abcdef";
    _text += '"';
    // Runs of plain characters go in whole; only the others are escaped one by one.
    std::size_t run = 0;
    for (; i < v.size(); ++i) {
        const auto c = static_cast<unsigned char>(v[i]);
        if (plain(c)) continue;
        // For a, newline, b this appends "a", moves run to 2 and writes the escape; the append
        // after the loop adds "b".
        _text.append(v.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                _text += "\\\"";
                break;
            case '\\':
                _text += "\\\\";
                break;
            case '\b':
                _text += "\\b";
                break;
            case '\f':
                _text += "\\f";
                break;
            case '\n':
                _text += "\\n";
                break;
            case '\r':
                _text += "\\r";
                break;
            case '\t':
                _text += "\\t";
                break;
            default:
                _text += "\\u00";
                _text += hex[c >> 4];
                _text += hex[c & 0xF];
        }
    }
    _text.append(v.data() + run, v.size() - run);
    _text += '"';
    return *this;
}

JsonWriter& JsonWriter::json(const nlohmann::json& document) {
    separate();
    _text += document.dump();
    return *this;
}

}  // namespace lobwick::platform::ecs
