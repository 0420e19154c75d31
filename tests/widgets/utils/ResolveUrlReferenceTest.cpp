/*
 * Checks two URL functions with tables of inputs and expected results. The first test resolves
 * references against one fixed base and compares the whole resulting string. The second feeds
 * addresses to isWebAddress and compares its yes or no. Each row is independent, so a new case is
 * just another line in a table.
 */
#include "widgets/utils/resolveUrlReference.h"

#include <gtest/gtest.h>

#include <string>

namespace lobwick::widgets {
namespace {

TEST(ResolveUrlReference, ReadsReferencesAgainstTheBaseAsTheStandardsExamplesDo) {
    const std::string base = "http://a/b/c/d;p?q";
    const std::pair<const char*, const char*> cases[] = {
        // Normal examples.
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
        // Abnormal examples.
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
    };
    for (const auto& [reference, expected] : cases) {
        // The rows share one EXPECT_EQ, so the trace is what tells which reference failed.
        SCOPED_TRACE(reference);
        EXPECT_EQ(resolveUrlReference(base, reference), expected);
    }
    // A base without a path, and a colon that does not end a scheme.
    EXPECT_EQ(resolveUrlReference("https://h.example", "x"), "https://h.example/x");
    // The space before the colon cannot occur in a scheme, so "b c" is read as path text, and the
    // space comes back unescaped.
    EXPECT_EQ(resolveUrlReference("https://h.example/a/", "b c:d"), "https://h.example/a/b c:d");
}

TEST(ResolveUrlReference, OnlyAbsoluteHttpOrHttpsAddressesWithAHostAreWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://store.example/app", true},
        {"HTTP://games.example", true},
        {"http://user@h.example:8080/x", true},
        {"https://[::1]:443/", true},
        {"ftp://files.example/x", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"http:g", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://[]/", false},
        {"/relative", false},
        {"", false},
    };
    for (const auto& [url, web] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(isWebAddress(url), web);
    }
}

}  // namespace
}  // namespace lobwick::widgets
