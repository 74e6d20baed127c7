/*
 * Packs text into a Base64 string and unpacks it again. Packing deflates the text, puts its byte
 * count in front and encodes the whole. Unpacking runs the same stages backwards and checks each
 * one before the next: strict Base64, then the count, then the gzip stream, and last the UTF-8
 * repair. Malformed input ends in Fail as an ArgumentException, while a zlib set-up failure is
 * thrown as a runtime_error. The functions share no state.
 */
#include "QvTools/Tools/Extension/QvExtensionPack.h"

#include <nettle/base64.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "QvTools/Tools/Load/Utf8Text.h"

namespace QvTool::QvExtension {

namespace {

// zlib's window bits plus 16: write and accept the gzip wrapper only.
constexpr int kGzipWindowBits = 15 + 16;

// Never returns, so the code after each check can take the checked condition as given.
[[noreturn]] void Fail(const std::string& what) { throw Engine::ArgumentException("packed text: " + what); }

// Deflates in a single call. The cast of the text size to zlib's 32-bit uInt loses nothing because
// CompressString, its caller, refuses longer texts first.
std::vector<std::uint8_t> Gzip(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: deflateInit2 failed");
    // deflateBound is asked after the initialisation, so its worst case covers the chosen level
    // and the gzip wrapper. With that much room one Z_FINISH call can complete the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Frees zlib's state before the result is looked at, so the throw below does not leak it.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: deflate did not finish");
    return out;
}

// Leaves out '=', so padding anywhere but in the last two places is refused: "====" counts as two
// padding characters and fails on its first one.
bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Nettle skips blanks and accepts unpadded input, so the strict form is checked first.
std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) Fail("not Base64 (length not a multiple of 4)");
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Letter(text[i])) Fail("not Base64 (character " + std::to_string(i) + ")");
    // Sized from the text length alone, padding included, so it can be too long. Eight characters
    // ending in "==" hold only 4 bytes; the resize below cuts the buffer to the length the decoder
    // reports.
    std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), reinterpret_cast<const char*>(text.data())) ||
        !base64_decode_final(&ctx))
        Fail("not Base64");
    out.resize(length);
    return out;
}

// Inflates the whole stream, keeping its first `count` bytes in `out`, so that a damaged tail
// fails even when the text is cut short of it.
void Gunzip(const std::uint8_t* data, size_t size, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::runtime_error("gzip: inflateInit2 failed");
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::array<std::uint8_t, 16384> scratch;
    size_t filled = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        // Output goes into `out` until it is full, then into the scratch buffer, which is
        // overwritten on every pass. A full `out` does not end the loop: zlib still has to read
        // the trailing checksum to report Z_STREAM_END.
        const bool keep = filled < out.size();
        stream.next_out = keep ? reinterpret_cast<Bytef*>(out.data() + filled) : scratch.data();
        stream.avail_out = static_cast<uInt>(keep ? std::min<size_t>(out.size() - filled, 1u << 30) : scratch.size());
        const uInt before = stream.avail_out;
        result = inflate(&stream, Z_NO_FLUSH);
        if (keep) filled += before - stream.avail_out;
        // No progress with input left means the input ended inside the stream.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) break;
    }
    // Read before the state is released, and both checks come after the release so that neither
    // throw leaks it. inflate stops at the end of the first gzip member, so a second member also
    // counts as unread bytes.
    const uInt unread = stream.avail_in;
    inflateEnd(&stream);
    if (result != Z_STREAM_END) Fail("damaged or incomplete gzip stream");
    if (unread != 0) Fail("bytes after the gzip stream");
}

}  // namespace

std::string CompressString(std::string_view text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<std::int32_t>::max()))
        throw Engine::ArgumentException("packed text: the text is too long to pack");
    const std::vector<std::uint8_t> stream = Gzip(text);
    std::vector<std::uint8_t> packed(4);
    const auto count = static_cast<std::uint32_t>(text.size());
    // Lowest byte first, whatever the machine's byte order: a count of 300 is stored as 44, 1, 0,
    // 0.
    for (int i = 0; i < 4; ++i) packed[i] = static_cast<std::uint8_t>(count >> (8 * i));
    packed.insert(packed.end(), stream.begin(), stream.end());
    std::string out(BASE64_ENCODE_RAW_LENGTH(packed.size()), '\0');
    base64_encode_raw(out.data(), packed.size(), packed.data());
    return out;
}

std::string Zip(std::string_view text) { return CompressString(text); }

std::string DecompressString(std::string_view compressedText) {
    const std::vector<std::uint8_t> packed = DecodeBase64(compressedText);
    if (packed.size() < 4) Fail("shorter than its 4-byte count");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{packed[i]} << (8 * i);
    // A set top bit makes the count negative, which the range check refuses before the text is
    // allocated.
    const auto count = static_cast<std::int32_t>(bits);
    if (count < 0 || static_cast<size_t>(count) > kMaxPackedTextBytes)
        Fail("byte count " + std::to_string(count) + " out of range");
    std::string text(static_cast<size_t>(count), '\0');
    Gunzip(packed.data() + 4, packed.size() - 4, text);
    return Utf8Text::Repaired(text);
}

std::string Unzip(std::string_view text) { return DecompressString(text); }

}  // namespace QvTool::QvExtension
