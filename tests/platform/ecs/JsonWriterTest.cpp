/*
 * Holds JsonWriter to nlohmann's own dump() of the same document, which serves as the reference
 * for layout, number forms and escapes. A recursive helper walks each sample tree and issues the
 * matching begin, key, value and end calls, and the resulting text is compared with the dump.
 * Invalid UTF-8 is checked apart, since there the two must agree on an exception and not on text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/ecs/JsonWriter.h"

namespace lobwick::platform::ecs {
namespace {

using nlohmann::json;

// Streams a document value by value (never through JsonWriter::json), as the codecs do.
void stream(const json& v, JsonWriter& out) {
    // Each number kind is fetched as its own C++ type, so the largest uint64 does not pass through
    // int64 or double on its way to the writer.
    switch (v.type()) {
        case json::value_t::object:
            out.beginObject();
            for (const auto& [k, member] : v.items()) {
                out.key(k);
                stream(member, out);
            }
            out.endObject();
            break;
        case json::value_t::array:
            out.beginArray();
            for (const json& e : v)
                stream(e, out);
            out.endArray();
            break;
        case json::value_t::string:
            out.value(v.get_ref<const std::string&>());
            break;
        case json::value_t::boolean:
            out.value(v.get<bool>());
            break;
        case json::value_t::number_integer:
            out.value(v.get<std::int64_t>());
            break;
        case json::value_t::number_unsigned:
            out.value(v.get<std::uint64_t>());
            break;
        case json::value_t::number_float:
            out.value(v.get<double>());
            break;
        default:
            out.null();
            break;
    }
}

TEST(JsonWriterTest, StreamedTextIsTheDumpOfTheSameDocument) {
    // dump() writes infinities and NaN as null, JSON having no form for them, so the writer must
    // do the same.
    const double inf = std::numeric_limits<double>::infinity();
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, otherwise as an array.
    const json cases[] = {
        json::object(),
        json::array(),
        {{"a", json::array()}, {"b", json::object()}, {"c", {json::array(), json::object(), nullptr}}},
        // Doubles across the fixed and exponent forms, the shortest digits that read back.
        {0.1, -0.0, 1.0, 1.5e-7, 123456789012345.6, 1e15, 1e16, 1e21, 5e-324, 1.7976931348623157e308, -2.5e-5,
         0.0001, 1.0 / 3.0},
        {inf, -inf, std::numeric_limits<double>::quiet_NaN()},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::uint64_t>::max(), 0, -1, true, false, nullptr},
        // Escapes, control characters, DEL, and UTF-8 passed through.
        {"", "plain", "q\"b\\s/", "\b\f\n\r\t", std::string("\x01\x1f\x7f", 3), std::string(1, '\0'),
         "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xbe"},
        {{"k\"ey\n", 1}, {"\xc3\xa9", "v"}},
    };
    for (const json& doc : cases) {
        JsonWriter out;
        stream(doc, out);
        EXPECT_EQ(out.text(), doc.dump());
    }
}

TEST(JsonWriterTest, BadUtf8IsRefusedAsTheDumpRefusesIt) {
    JsonWriter out;
    // 0xC3 opens a two-byte sequence, but "(" is no continuation byte.
    EXPECT_THROW(out.value(std::string_view("\xc3(")), json::type_error);
}

}  // namespace
}  // namespace lobwick::platform::ecs
