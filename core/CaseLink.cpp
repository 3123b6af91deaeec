#include "core/CaseLink.h"

#include "core/Errors.h"

#include <array>
#include <cstdint>

namespace korvane {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr int kNotInAlphabet = -1;

// The value of each character of the alphabet, kNotInAlphabet for every other byte.
constexpr std::array<int, 256> kValueOf = [] {
    std::array<int, 256> values{};
    values.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    // Plain base64's two characters, which a link copied through other tools may carry.
    values['+'] = 62;
    values['/'] = 63;
    return values;
}();

constexpr const char *kUnreadableLink = "リンクの条件を読めません。";

} // namespace

std::string CaseLinkText(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t group = 0;
    int bits = 0;
    for (const char byte : bytes) {
        group = (group << 8) | static_cast<unsigned char>(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += kAlphabet[(group >> bits) & 0x3F];
        }
    }
    if (bits > 0)
        text += kAlphabet[(group << (6 - bits)) & 0x3F];
    return text;
}

std::string CaseLinkBytes(std::string_view text) {
    if (text.size() > kCaseLinkTextCap)
        throw FileError(std::string(kUnreadableLink) + "(データファイルとしては長すぎます。" +
                        std::to_string(kCaseLinkByteCap / 1024) +
                        " KB を超える条件のリンクは読みません)");
    // Padding, which the page does not write, is allowed at the end.
    while (text.ends_with('='))
        text.remove_suffix(1);
    // One character left over carries no whole byte: such a text was cut.
    if (text.size() % 4 == 1)
        throw FileError(kUnreadableLink);
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = kValueOf[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet)
            throw FileError(kUnreadableLink);
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return bytes;
}

} // namespace korvane
