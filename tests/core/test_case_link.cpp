// The case link's text: the data file's bytes there and back, and links refused by their
// length before any of them is decoded.

#include "core/CaseLink.h"
#include "core/Catalogue.h"
#include "core/DataFile.h"
#include "core/DesignCase.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace korvane {
namespace {

std::string RefusalOf(const std::string &text) {
    try {
        CaseLinkBytes(text);
    } catch (const FileError &error) {
        return error.what();
    }
    return "(read)";
}

TEST(CaseLink, KnownTextsAreBase64UrlWithoutPadding) {
    const std::pair<std::string, std::string> known[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"\xFB\xFF", "-_8"},
        {"\x8C\x8F\x96\xBC", "jI-WvA"}, // 件名 in code page 932
    };
    for (const auto &[bytes, text] : known) {
        EXPECT_EQ(CaseLinkText(bytes), text);
        EXPECT_EQ(CaseLinkBytes(text), bytes) << text;
    }
    // Plain base64 and padding read as well.
    EXPECT_EQ(CaseLinkBytes("+/8="), "\xFB\xFF");
    EXPECT_EQ(CaseLinkBytes("Zg=="), "f");
}

TEST(CaseLink, EveryCaseAndAnyBytesComeBackAsTheyWere) {
    std::vector<std::string> lines;
    DefaultDesignCase().WriteLines(lines);
    const std::string saved = DataFileBytes(lines);
    EXPECT_EQ(CaseLinkBytes(CaseLinkText(saved)), saved);

    std::mt19937 random(31);
    for (std::size_t length = 0; length < 40; ++length) {
        std::string bytes(length, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random() & 0xFF);
        EXPECT_EQ(CaseLinkBytes(CaseLinkText(bytes)), bytes) << length;
    }
}

// The longest case a link carries reads; one character more is refused by the length alone,
// even where every character is wrong, so nothing of it was decoded.
TEST(CaseLink, LinkBeyondTheCapIsRefusedUnread) {
    const std::string largest(kCaseLinkByteCap, '\x81');
    const std::string text = CaseLinkText(largest);
    ASSERT_EQ(text.size(), kCaseLinkTextCap);
    EXPECT_EQ(CaseLinkBytes(text), largest);

    const std::string tooLong =
        "リンクの条件を読めません。(データファイルとしては長すぎます。64 KB "
        "を超える条件のリンクは読みません)";
    EXPECT_EQ(RefusalOf(text + "A"), tooLong);
    EXPECT_EQ(RefusalOf(std::string(kCaseLinkTextCap + 1, '!')), tooLong);
    EXPECT_EQ(RefusalOf(std::string(1'400'000, 'A')), tooLong);
}

TEST(CaseLink, TextThatIsNotBase64IsRefused) {
    for (const std::string text : {"Zm9v!", "Zm 9v", "Z", "Zm9vY", "Zm=9v", "件名"})
        EXPECT_EQ(RefusalOf(text), "リンクの条件を読めません。") << text;
}

} // namespace
} // namespace korvane
