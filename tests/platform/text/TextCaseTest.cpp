#include "platform/text/TextCase.h"

#include <gtest/gtest.h>

namespace lobwick::platform {
namespace {

TEST(TextCase, UpperCaseFollowsUnicodeNotAscii) {
    struct Case {
        const char *in, *out;
    };
    for (const Case& c : {
             Case{"Mara", "MARA"},
             Case{"José", "JOSÉ"},
             Case{"Müller-Lüdenscheidt", "MÜLLER-LÜDENSCHEIDT"},
             Case{"Łukasz Čech", "ŁUKASZ ČECH"},
             Case{"Strauß", "STRAUSS"},
             Case{"Ángela Ñúñez", "ÁNGELA ÑÚÑEZ"},
             Case{"Σοφία", "ΣΟΦΊΑ"},
             Case{"O'Neil 2", "O'NEIL 2"},
             Case{"", ""},
         })
        EXPECT_EQ(toUpperCase(c.in), c.out) << c.in;
    // Bytes that are not UTF-8 do not pass through into a text field.
    EXPECT_EQ(toUpperCase("ab\xff"), "AB\xEF\xBF\xBD");
}

}  // namespace
}  // namespace lobwick::platform
