/*
 * Runs escapeUrlComponent over a table of texts, one test per row: ASCII letters, digits and - . _
 * ~ pass unchanged, while the other bytes in the table become % and two lowercase hex digits.
 */
#include "platform/web/UrlEscape.h"

#include <gtest/gtest.h>
#include "tests/testkit/CaseName.h"

namespace engine {
namespace {

// Both are C strings, so a row cannot hold a zero byte inside its text.
struct EscapeCase {
    const char* text;
    const char* escaped;
};

class UrlEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(UrlEscapeTest, Escapes) {
    EXPECT_EQ(escapeUrlComponent(GetParam().text), GetParam().escaped) << GetParam().text;
}

// Escaping goes byte by byte: the two UTF-8 bytes c3 a9 give %c3%a9. The t after \xa9 also ends
// the C++ hex escape, which a letter from a to f would extend.
INSTANTIATE_TEST_SUITE_P(Texts, UrlEscapeTest,
                         ::testing::Values(EscapeCase{"", ""},
                                           EscapeCase{"AZaz09-._~", "AZaz09-._~"},
                                           EscapeCase{"Your Message:", "Your%20Message%3a"},
                                           EscapeCase{"Feedback for Learning Game Gplay",
                                                      "Feedback%20for%20Learning%20Game%20Gplay"},
                                           EscapeCase{"a+b", "a%2bb"}, EscapeCase{"100%", "100%25"},
                                           EscapeCase{"a&b=c?d#e/f", "a%26b%3dc%3fd%23e%2ff"},
                                           EscapeCase{"(x)*!'\"", "%28x%29%2a%21%27%22"},
                                           EscapeCase{"line\r\nnext", "line%0d%0anext"},
                                           EscapeCase{"\x7f", "%7f"},
                                           EscapeCase{"\xc3\xa9t\xc3\xa9", "%c3%a9t%c3%a9"}),
                         [](const auto& tp) { return testkit::caseName(tp.param.text); });

}  // namespace
}  // namespace engine
