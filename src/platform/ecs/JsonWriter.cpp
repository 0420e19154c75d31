#include "platform/ecs/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lobwick::platform::ecs {

void JsonWriter::separate() {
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
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    _text.append(buffer.data(), end);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view v) {
    separate();
    for (unsigned char c : v)
        if (c >= 0x80) {
            // Left to the library: it checks the UTF-8 as the dump does.
            _text += nlohmann::json(std::string(v)).dump();
            return *this;
        }
    static constexpr char hex[] = "0123456789abcdef";
    _text += '"';
    for (unsigned char c : v) {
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
                if (c < 0x20) {
                    _text += "\\u00";
                    _text += hex[c >> 4];
                    _text += hex[c & 0xF];
                } else {
                    _text += static_cast<char>(c);
                }
        }
    }
    _text += '"';
    return *this;
}

JsonWriter& JsonWriter::json(const nlohmann::json& document) {
    separate();
    _text += document.dump();
    return *this;
}

}  // namespace lobwick::platform::ecs
