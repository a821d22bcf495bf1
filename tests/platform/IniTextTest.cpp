// The INI text format: lookup, line-preserving writes and what it refuses.
#include "IniText.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;
using platform::IniText;

namespace {

// A file a user might have edited by hand, with everything the reader has to live with.
const std::string HandEdited = "; settings of the calculator\n"
                               "Orphan=before any section\n"
                               "\n"
                               "[Properties]\n"
                               "Paper Visible=0\n"
                               "  Decimals = 4\n"
                               "Formula=a=b+c \n"
                               "garbage without equals\n"
                               "=no key\n"
                               "DispFont=Arial\r\n"
                               "Nul\0Key=1\n"s
                               "# about the next section\n"
                               "\n"
                               "[Other]\n"
                               "Paper Visible=other section\n"
                               "[broken header\n"
                               "Stray=after a broken header\n"
                               "[PROPERTIES]\n"
                               "Decimals=9\n"
                               "Late=in a repeated section\n"
                               "last line without break";

} // namespace

TEST(IniTextTest, RewritingKeepsEveryLine) {
    const IniText Text = IniText::Parse(HandEdited);
    // Only the missing final line break is added; the one CRLF line in an LF file becomes LF.
    std::string Expected = HandEdited + "\n";
    Expected.erase(Expected.find("Arial\r") + 5, 1);
    EXPECT_EQ(Text.Serialise(), Expected);
}

TEST(IniTextTest, LookupFollowsTheWindowsRules) {
    const IniText Text = IniText::Parse(HandEdited);
    struct Case {
        const char* Section;
        const char* Key;
        std::optional<std::string> Expected;
    };
    const Case Cases[] = {
        {"Properties", "Paper Visible", "0"},
        {"properties", "PAPER VISIBLE", "0"}, // names match in any letter case
        {"Properties", "Decimals", " 4"},     // blanks around the key do not count...
        {" Properties ", " Decimals", " 4"},  // ...on either side; the value is kept whole
        {"Properties", "Formula", "a=b+c "},  // the rest of the line after the first '='
        {"Properties", "DispFont", "Arial"},  // a trailing CR is not part of the value
        {"Properties", "Late", "in a repeated section"},
        {"Other", "Paper Visible", "other section"},
        {"Other", "Stray", std::nullopt},       // a broken header ends the section before it
        {"Properties", "Orphan", std::nullopt}, // entries before any section belong to none
        {"", "Orphan", std::nullopt},
        {"Properties", "garbage without equals", std::nullopt},
        {"Properties", "", std::nullopt},
        {"Properties", "Nul", std::nullopt}, // lines holding NUL are never matched
        {"Properties", "Missing", std::nullopt},
        {"Missing", "Decimals", std::nullopt},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Text.Read(C.Section, C.Key), C.Expected) << C.Section << "/" << C.Key;
    // The first of duplicated keys wins, even when its section is repeated later.
    EXPECT_EQ(Text.Read("Properties", "decimals"), " 4");
    EXPECT_EQ(Text.SectionNames(), (std::vector<std::string>{"Properties", "Other"}));
    EXPECT_EQ(
        Text.KeyNames("Properties"),
        (std::vector<std::string>{"Paper Visible", "Decimals", "Formula", "DispFont", "Late"}));
}

TEST(IniTextTest, WritesChangeOnlyTheirLine) {
    IniText Text = IniText::Parse("; top\n"
                                  "[Properties]\n"
                                  "Paper Visible = 1\n"
                                  "Decimals=2\n"
                                  "\n"
                                  "; about other\n"
                                  "[Other]\n"
                                  "X=1\n");
    std::string Error;
    // An existing key keeps its spelling and the blanks before its '='.
    ASSERT_TRUE(Text.Write("PROPERTIES", "paper visible", "0", Error));
    // A new key goes after the last entry, not after the blank line and comment of [Other].
    ASSERT_TRUE(Text.Write("Properties", "Hint Pause", "500", Error));
    ASSERT_TRUE(Text.Write("New Section", "Key With Spaces", " padded value ", Error));
    EXPECT_EQ(Text.Serialise(), "; top\n"
                                "[Properties]\n"
                                "Paper Visible =0\n"
                                "Decimals=2\n"
                                "Hint Pause=500\n"
                                "\n"
                                "; about other\n"
                                "[Other]\n"
                                "X=1\n"
                                "\n"
                                "[New Section]\n"
                                "Key With Spaces= padded value \n");
    EXPECT_EQ(IniText::Parse(Text.Serialise()).Read("New Section", "Key With Spaces"),
              " padded value ");
}

TEST(IniTextTest, WindowsEditorHabitsSurviveRewriting) {
    // CRLF line ends and a UTF-8 byte-order mark in front of the first header.
    IniText Text = IniText::Parse("\xEF\xBB\xBF[A]\r\nX=1\r\n");
    EXPECT_EQ(Text.Read("A", "X"), "1");
    std::string Error;
    ASSERT_TRUE(Text.Write("A", "Y", "2", Error));
    EXPECT_EQ(Text.Serialise(), "\xEF\xBB\xBF[A]\r\nX=1\r\nY=2\r\n");
}

TEST(IniTextTest, StrayCarriageReturnsBelongToTheLineEnd) {
    // Otherwise "v\r" would be read, written back as "v\r\n" and read as "v" next time.
    const IniText Text = IniText::Parse("x\n[A]\nK=v\r\r\n");
    EXPECT_EQ(Text.Read("A", "K"), "v");
    EXPECT_EQ(IniText::Parse(Text.Serialise()).Read("A", "K"), "v");
}

TEST(IniTextTest, RefusesWhatWouldReadBackDifferently) {
    struct Case {
        std::string Section, Key, Value;
    };
    const Case Cases[] = {
        {"A", "K=V", "1"},  {"A", "[K]", "1"},  {"A", ";K", "1"},   {"A", "#K", "1"},
        {"A", "", "1"},     {"A", "  ", "1"},   {"A", "K\nX", "1"}, {"A", "K", "1\nX=2"},
        {"A", "K", "1\r"},  {"A", "K", "1\0"s}, {"A]", "K", "1"},   {"", "K", "1"},
        {"A\nB", "K", "1"},
    };
    const std::string Original = "[A]\nK=0\n";
    for (const Case& C : Cases) {
        IniText Text = IniText::Parse(Original);
        std::string Error;
        EXPECT_FALSE(Text.Write(C.Section, C.Key, C.Value, Error)) << C.Section << "/" << C.Key;
        EXPECT_FALSE(Error.empty());
        EXPECT_EQ(Text.Serialise(), Original);
    }
}

TEST(IniTextTest, SurvivesLongLinesAndBinaryJunk) {
    std::string Junk = "[A]\nLong=" + std::string(1 << 20, 'x') + "\n";
    for (int C = 0; C < 256; ++C)
        Junk += static_cast<char>(C);
    Junk += "\n[A]\nAfter=1\n";
    const IniText Text = IniText::Parse(Junk);
    EXPECT_EQ(Text.Read("A", "Long")->size(), std::size_t{1} << 20);
    EXPECT_EQ(Text.Read("A", "After"), "1");
    EXPECT_EQ(IniText::Parse(Text.Serialise()).Serialise(), Text.Serialise());
}

TEST(IniTextTest, ManySectionsAndKeysAreFoundAsTheFirstEntryWins) {
    // Many distinct names, with sections repeated.
    std::string Text;
    for (int I = 0; I < 3000; ++I) {
        if (I % 7 == 0) Text += "[S" + std::to_string(I % 5) + "]\n";
        Text += "K" + std::to_string(I % 1000) + "=" + std::to_string(I) + "\n";
    }
    IniText Ini = IniText::Parse(Text);
    EXPECT_EQ(Ini.Read("S0", "K0"), "0");
    EXPECT_EQ(Ini.Read("s3", "k10"), "1010"); // the first K10 of a section S3 comes in round two
    EXPECT_EQ(Ini.Read("S4", "K999"), "999");
    EXPECT_EQ(Ini.Read("S4", "K1000"), std::nullopt);
    EXPECT_EQ(Ini.SectionNames().size(), 5u);

    std::string Error;
    ASSERT_TRUE(Ini.Write("S0", "New", "n", Error));
    ASSERT_TRUE(Ini.Write("S3", "K10", "changed", Error));
    const std::string Out = Ini.Serialise();
    // The new key ends the first [S0], before the header that follows it.
    EXPECT_NE(Out.find("K6=6\nNew=n\n[S2]\n"), std::string::npos);
    EXPECT_NE(Out.find("K10=changed\n"), std::string::npos);
    EXPECT_EQ(Out.size(), Text.size() + 6 + 7 - 4);
    EXPECT_EQ(IniText::Parse(Out).Read("S3", "K10"), "changed");
}
