/*
 * Checks how text from a stream is shown: in quotes, with control bytes as \x escapes, and cut at
 * a limit with the full byte length after it. The first test calls quotedText directly, the second
 * looks for the same form in the record log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/NrbfReader.h"
#include "tests/platform/storage/NrbfTestBytes.h"

namespace engine::nrbf {
namespace {

TEST(NrbfQuotedTextTest, EscapesWhatATerminalWouldActOnAndCutsLongTexts) {
    EXPECT_EQ(quotedText("Sticker 1"), "\"Sticker 1\"");
    EXPECT_EQ(quotedText(""), "\"\"");
    EXPECT_EQ(quotedText(std::string("a\0b", 3)), "\"a\\x00b\"");
    EXPECT_EQ(quotedText("\x1b[2J\n\x7f"), "\"\\x1b[2J\\x0a\\x7f\"");
    // Inner quotes and backslashes are escaped too, so neither can pass for the closing quote or
    // an escape.
    EXPECT_EQ(quotedText("say \"hi\" \\ there"), "\"say \\x22hi\\x22 \\x5c there\"");
    EXPECT_EQ(quotedText("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\"");

    const std::string longName(300, 'n');
    EXPECT_EQ(quotedText(longName), "\"" + longName + "\"");
    EXPECT_EQ(quotedText(longName, 4), "\"nnnn\"... (300 bytes)");
    EXPECT_EQ(quotedText("nnnn", 4), "\"nnnn\"");
}

TEST(NrbfQuotedTextTest, TheRecordLogCutsANameAtTwoHundredBytes) {
    // A class record whose name is 300 bytes long: its log line shows 200 and the length.
    const std::string name(300, 'N');
    const auto bytes = nrbftest::Bytes().header().library().objectClass(1, name, {}).end().data;
    std::vector<std::string> log;
    Reader::read(bytes, &log);
    // Header, library and class log one line each, so the class is at index 2.
    ASSERT_GE(log.size(), 3u);
    EXPECT_NE(log[2].find("Name=\"" + std::string(200, 'N') + "\"... (300 bytes)"),
              std::string::npos)
        << log[2];
}

}  // namespace
}  // namespace engine::nrbf
