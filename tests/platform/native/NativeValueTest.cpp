#include "platform/native/NativeValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"

using namespace lobwick::platform;
using lobwick::platform::native::NativeValue;

TEST(NativeValue, ReadsAnswerOnlyForTheirOwnKind) {
    struct Case {
        const char* what;
        NativeValue value;
        std::optional<std::int32_t> int32;
        std::optional<bool> flag;
        std::optional<double> number;
        bool text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"integer", NativeValue(7), 7, std::nullopt, 7.0, false},
        {"negative integer", NativeValue(-3), -3, std::nullopt, -3.0, false},
        {"whole real", NativeValue(3.0), 3, std::nullopt, 3.0, false},
        {"negative zero", NativeValue(-0.0), 0, std::nullopt, -0.0, false},
        {"real with a fraction", NativeValue(3.5), std::nullopt, std::nullopt, 3.5, false},
        {"real past 32 bits", NativeValue(2147483648.0), std::nullopt, std::nullopt, 2147483648.0, false},
        {"largest 32-bit", NativeValue(std::int64_t{2147483647}), 2147483647, std::nullopt, 2147483647.0,
         false},
        {"smallest 32-bit", NativeValue(std::int64_t{-2147483648LL}),
         std::numeric_limits<std::int32_t>::min(), std::nullopt, -2147483648.0, false},
        {"integer past 32 bits", NativeValue(std::int64_t{1} << 31), std::nullopt, std::nullopt, 2147483648.0,
         false},
        {"integer below 32 bits", NativeValue(-(std::int64_t{1} << 31) - 1), std::nullopt, std::nullopt,
         -2147483649.0, false},
        {"huge real", NativeValue(1e300), std::nullopt, std::nullopt, 1e300, false},
        {"not a number", NativeValue(nan), std::nullopt, std::nullopt, std::nullopt, false},
        {"infinity", NativeValue(inf), std::nullopt, std::nullopt, inf, false},
        {"true", NativeValue(true), std::nullopt, true, std::nullopt, false},
        {"false", NativeValue(false), std::nullopt, false, std::nullopt, false},
        {"text of a number", NativeValue("5"), std::nullopt, std::nullopt, std::nullopt, true},
        {"none", NativeValue(), std::nullopt, std::nullopt, std::nullopt, false},
        {"list", NativeValue(std::vector<NativeValue>{1, 2}), std::nullopt, std::nullopt, std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.asInt32(), c.int32);
        EXPECT_EQ(c.value.asBool(), c.flag);
        if (std::isnan(c.value.asNumber().value_or(0)))
            EXPECT_FALSE(c.number);  // NaN compares unequal to itself
        else
            EXPECT_EQ(c.value.asNumber(), c.number);
        EXPECT_EQ(c.value.asText() != nullptr, c.text);
        EXPECT_EQ(c.value.asList() != nullptr, c.value.kind() == NativeValue::Kind::list);
    }
}

TEST(NativeValue, ARecordIsReadOnlyAsItsOwnClassWithItsFieldsInOrder) {
    const NativeValue friendRecord = NativeValue::record("FBFriend", {"12", "Ann", true});
    const auto* fields = friendRecord.asRecord("FBFriend");
    ASSERT_NE(fields, nullptr);
    ASSERT_EQ(fields->size(), 3u);
    EXPECT_EQ(*(*fields)[0].asText(), "12");
    EXPECT_EQ(*(*fields)[1].asText(), "Ann");
    EXPECT_EQ((*fields)[2].asBool(), true);
    EXPECT_EQ(friendRecord.className(), "FBFriend");

    EXPECT_EQ(friendRecord.asRecord("FBUser"), nullptr);
    EXPECT_EQ(friendRecord.asRecord(""), nullptr);
    EXPECT_EQ(friendRecord.asList(), nullptr) << "a record is no list";
    EXPECT_EQ(friendRecord.asText(), nullptr) << "its class name is no text";
    // A list of the same values is not a record of any class, nor is a text that names one.
    EXPECT_EQ(NativeValue(std::vector<NativeValue>{"12", "Ann", true}).asRecord(""), nullptr);
    EXPECT_EQ(NativeValue("FBFriend").asRecord("FBFriend"), nullptr);
    EXPECT_EQ(NativeValue::record("GCPlayer", {}).asRecord("GCPlayer")->size(), 0u);
}

TEST(NativeValue, APictureIsCopiedSoTheCallerMayChangeOrFreeItsOwn) {
    auto own = BitmapData::create(3, 2, 0xFF112233);
    const NativeValue value = NativeValue::picture(*own);
    own->setPixel32(0, 0, 0xFFFFFFFF);
    own.reset();
    const BitmapData* copy = value.asPicture();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(value.describe(), "<picture 3x2>");
    EXPECT_EQ(NativeValue("x").asPicture(), nullptr);
}

TEST(NativeValue, DescribeGivesAShortReadableForm) {
    struct Case {
        NativeValue value;
        const char* text;
    };
    const Case cases[] = {
        {NativeValue(), "none"},
        {NativeValue(false), "false"},
        {NativeValue(-12), "-12"},
        {NativeValue(0.5), "0.5"},
        {NativeValue("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\""},
        {NativeValue(std::string("bad \xff byte")), "\"bad \xef\xbf\xbd byte\""},
        {NativeValue(std::vector<NativeValue>{}), "[]"},
        {NativeValue(std::vector<NativeValue>{1, "a", NativeValue::record("GCAchievement", {"win", 100.0})}),
         "[1, \"a\", GCAchievement(\"win\", 100.0)]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.describe(), c.text);
}

TEST(NativeValue, EqualityLooksAtKindAndContent) {
    EXPECT_EQ(NativeValue(1), NativeValue(std::int64_t{1}));
    EXPECT_NE(NativeValue(1), NativeValue(1.0)) << "an integer and a real are different kinds";
    EXPECT_NE(NativeValue(true), NativeValue(1));
    EXPECT_NE(NativeValue("a"), NativeValue::record("a", {}));
    EXPECT_EQ(NativeValue::record("R", {1, "x"}), NativeValue::record("R", {1, "x"}));
    EXPECT_NE(NativeValue::record("R", {1, "x"}), NativeValue::record("S", {1, "x"}));
    EXPECT_NE(NativeValue::record("R", {1, "x"}), NativeValue::record("R", {"x", 1}));
    EXPECT_EQ(NativeValue(), NativeValue());
}
