#pragma once
// The case link: a whole design case in a page address's fragment ("#case=…"), as the bytes
// the save command writes for it, in base64url without padding. Nothing is sent anywhere:
// the page that opens such a link reads the bytes as it reads a file.
//
// A link is refused by its length before any of it is decoded: a data file is a few hundred
// bytes, and a link far beyond what any case needs would only keep the page busy.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// The most data-file bytes a link carries: a title and a page text of more than 16,000
// full-width characters each fit, hundreds of times what a real case holds.
inline constexpr std::size_t kCaseLinkByteCap = std::size_t{64} << 10;

// The longest link text (the part after "#case=") that can carry kCaseLinkByteCap bytes.
inline constexpr std::size_t kCaseLinkTextCap = (kCaseLinkByteCap * 4 + 2) / 3;

// The link text of a case's data-file bytes.
std::string CaseLinkText(std::string_view bytes);

// The data-file bytes of a link text. Throws FileError with a Japanese message when the
// text is longer than kCaseLinkTextCap (before decoding any of it) or is not base64url.
std::string CaseLinkBytes(std::string_view text);

} // namespace korvane
