#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lobwick::platform::ecs {

// Appends compact JSON text, byte for byte what nlohmann::json::dump() gives for the same
// document, without building the document. The caller writes object members in the order a
// document would hold them: keys in byte order, each once.
//
//   JsonWriter w;
//   w.beginObject();
//   w.key("id").value(3);
//   w.key("type").value("int");
//   w.endObject();
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& null();
    JsonWriter& value(bool v);
    JsonWriter& value(std::int64_t v);
    JsonWriter& value(std::uint64_t v);
    JsonWriter& value(int v) { return value(static_cast<std::int64_t>(v)); }
    // Not finite: null, as a document holding it dumps.
    JsonWriter& value(double v);
    JsonWriter& value(std::string_view v);
    JsonWriter& value(const char* v) { return value(std::string_view(v)); }
    // A document written as its dump.
    JsonWriter& json(const nlohmann::json& document);

    void reserve(std::size_t length) { _text.reserve(length); }
    const std::string& text() const { return _text; }
    std::string take() { return std::move(_text); }

  private:
    // A comma before every value or key but the first of its container; none after a key.
    void separate();

    std::string _text;
    bool _first = true;
    bool _afterKey = false;
};

}  // namespace lobwick::platform::ecs
