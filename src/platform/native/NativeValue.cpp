/*
 * A tagged value that passes between the program and native sides: nothing, a boolean, a number, a
 * text, a picture, a list or a record. The kind says which member counts, and each reader checks
 * it first, answering nullopt or null on a mismatch instead of converting. The one crossing is
 * between integers and reals.
 */
#include "platform/native/NativeValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/display/BitmapData.h"

namespace lobwick::platform::native {

NativeValue::NativeValue(bool b) : _kind(Kind::boolean), _bool(b) {}
NativeValue::NativeValue(int i) : _kind(Kind::integer), _int(i) {}
NativeValue::NativeValue(std::int64_t i) : _kind(Kind::integer), _int(i) {}
NativeValue::NativeValue(double d) : _kind(Kind::real), _real(d) {}
// A null pointer becomes an empty text, because building a std::string from null is undefined.
NativeValue::NativeValue(const char* s) : _kind(Kind::text), _text(s ? s : "") {}
NativeValue::NativeValue(std::string s) : _kind(Kind::text), _text(std::move(s)) {}
NativeValue::NativeValue(std::vector<NativeValue> list) : _kind(Kind::list), _items(std::move(list)) {}

// A record shares its storage with other kinds: the class name sits in the text member and the
// fields in the list's items.
NativeValue NativeValue::record(std::string className, std::vector<NativeValue> fields) {
    NativeValue v;
    v._kind = Kind::record;
    v._text = std::move(className);
    v._items = std::move(fields);
    return v;
}

NativeValue NativeValue::picture(const BitmapData& picture) {
    NativeValue v;
    v._kind = Kind::picture;
    v._picture = picture.clone();
    return v;
}

std::optional<bool> NativeValue::asBool() const {
    if (_kind != Kind::boolean) return std::nullopt;
    return _bool;
}

std::optional<std::int64_t> NativeValue::asInt64() const {
    if (_kind == Kind::integer) return _int;
    // A real passes only when it is whole: 3.0 gives 3, while 3.5, NaN and the infinities give
    // nullopt. The bound lies just under 2^63, about 9.22e18, so the cast cannot overflow.
    if (_kind == Kind::real && std::isfinite(_real) && std::trunc(_real) == _real &&
        std::fabs(_real) < 9.2e18)
        return static_cast<std::int64_t>(_real);
    return std::nullopt;
}

std::optional<std::int32_t> NativeValue::asInt32() const {
    const std::optional<std::int64_t> v = asInt64();
    // Out-of-range values are refused, not wrapped or clamped: 2147483648 gives nullopt.
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<double> NativeValue::asNumber() const {
    // Integers beyond 2^53 may be rounded, as a double cannot hold all of them.
    if (_kind == Kind::integer) return static_cast<double>(_int);
    if (_kind == Kind::real) return _real;
    return std::nullopt;
}

const std::string* NativeValue::asText() const {
    return _kind == Kind::text ? &_text : nullptr;
}

// The fields are given only under the matching class name. The pointer leads into this value and
// must not outlive it.
const std::vector<NativeValue>* NativeValue::asRecord(const std::string& className) const {
    return _kind == Kind::record && _text == className ? &_items : nullptr;
}

const std::vector<NativeValue>* NativeValue::asList() const {
    return _kind == Kind::list ? &_items : nullptr;
}

std::string NativeValue::describe() const {
    switch (_kind) {
        case Kind::none:
            return "none";
        case Kind::boolean:
            return _bool ? "true" : "false";
        case Kind::integer:
            return std::to_string(_int);
        case Kind::real:
            // JSON form keeps reals apart from integers, 2.0 against 2, and writes NaN and the
            // infinities as null.
            return nlohmann::json(_real).dump();
        case Kind::text:
            // Quotes and escapes the text; invalid UTF-8 is replaced, where the default handler
            // would throw.
            return nlohmann::json(_text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        case Kind::picture:
            return "<picture " + std::to_string(_picture ? _picture->width() : 0) + "x" +
                   std::to_string(_picture ? _picture->height() : 0) + ">";
        case Kind::record:
        case Kind::list: {
            // A record P holding 1 and "a" reads P(1, "a"); a list of the same items reads [1,
            // "a"].
            std::string s = _kind == Kind::record ? _text + "(" : "[";
            for (std::size_t i = 0; i < _items.size(); ++i) {
                if (i) s += ", ";
                s += _items[i].describe();
            }
            return s + (_kind == Kind::record ? ")" : "]");
        }
    }
    return "none";
}

bool NativeValue::operator==(const NativeValue& o) const {
    // Kinds must match exactly, so integer 1 and real 1.0 differ although asNumber gives the same
    // for both.
    if (_kind != o._kind) return false;
    switch (_kind) {
        case Kind::none:
            return true;
        case Kind::boolean:
            return _bool == o._bool;
        case Kind::integer:
            return _int == o._int;
        case Kind::real:
            // A NaN is unequal even to itself, so a value holding one never equals its own copy.
            return _real == o._real;
        case Kind::text:
            return _text == o._text;
        case Kind::record:
        case Kind::list:
            return _text == o._text && _items == o._items;
        case Kind::picture:
            return _picture == o._picture;
    }
    return false;
}

}  // namespace lobwick::platform::native
