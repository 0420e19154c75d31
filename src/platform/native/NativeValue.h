#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lobwick::platform {
class BitmapData;
}

namespace lobwick::platform::native {

// One value crossing the extension bridge: an argument of a native call or its answer. A record
// is what the native side builds from a wrapper's record class: the class name and the
// constructor's arguments in order. A picture is copied when the value is made, so the caller may
// free its own at once.
class NativeValue {
  public:
    enum class Kind { none, boolean, integer, real, text, record, list, picture };

    NativeValue() = default;
    NativeValue(bool b);
    NativeValue(int i);
    NativeValue(std::int64_t i);
    NativeValue(double d);
    NativeValue(const char* s);
    NativeValue(std::string s);
    NativeValue(std::vector<NativeValue> list);
    static NativeValue record(std::string className, std::vector<NativeValue> fields);
    static NativeValue picture(const BitmapData& picture);

    Kind kind() const { return _kind; }
    bool isNone() const { return _kind == Kind::none; }

    // Each read answers nothing when the value is not of that kind.
    std::optional<bool> asBool() const;
    // A whole number that fits in 32 bits (an integer, or a real with no fraction).
    std::optional<std::int32_t> asInt32() const;
    std::optional<std::int64_t> asInt64() const;
    // An integer or a real.
    std::optional<double> asNumber() const;
    const std::string* asText() const;
    // The fields of a record of that class name, else none.
    const std::vector<NativeValue>* asRecord(const std::string& className) const;
    const std::string& className() const { return _text; }
    const std::vector<NativeValue>* asList() const;
    const BitmapData* asPicture() const { return _picture.get(); }

    // Record fields and list elements.
    const std::vector<NativeValue>& items() const { return _items; }

    // A short readable form for recorded calls and traces: JSON-like, records as Class(args...),
    // pictures as <picture WxH>.
    std::string describe() const;

    bool operator==(const NativeValue& other) const;

  private:
    Kind _kind = Kind::none;
    bool _bool = false;
    std::int64_t _int = 0;
    double _real = 0;
    std::string _text;  // the text, or a record's class name
    std::vector<NativeValue> _items;
    std::shared_ptr<const BitmapData> _picture;
};

using NativeArgs = std::vector<NativeValue>;

}  // namespace lobwick::platform::native
