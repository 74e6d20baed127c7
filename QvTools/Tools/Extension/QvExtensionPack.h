#pragma once
// Packed text: Base64 (standard alphabet, "=" padding, no line breaks) of the text's UTF-8 byte
// count N as a signed 32-bit little-endian integer followed by one gzip stream of those bytes.
// Pure functions, callable from any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace QvTool::QvExtension {

/// The largest byte count unpacking accepts; a larger count is refused before anything is allocated.
inline constexpr std::size_t kMaxPackedTextBytes = 64u << 20;

/// The packed form of `text` (gzip at the default level). Throws ArgumentException for a text
/// longer than a 32-bit count can say.
std::string CompressString(std::string_view text);
std::string Zip(std::string_view text);

/// The text that was packed, exactly N bytes long: NUL bytes where the stream ends early, cut at
/// byte N where it runs longer (ill-formed UTF-8 left by the cut becomes U+FFFD). Throws
/// ArgumentException, allocating nothing for the text, when the input is not strict Base64,
/// decodes to fewer than 4 bytes, holds a count outside 0..kMaxPackedTextBytes, or when the gzip
/// stream is damaged, incomplete or followed by other bytes.
std::string DecompressString(std::string_view compressedText);
std::string Unzip(std::string_view text);

}  // namespace QvTool::QvExtension
