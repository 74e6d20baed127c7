/*
 * Checks the text packing helpers, whose output is Base64 over a 4-byte little-endian count
 * followed by a gzip stream. Round trips cover the normal path. The other tests decode packed text
 * with nettle, alter the bytes and encode them again, so that the change reaches the unpacker
 * behind valid Base64. The count decides the length of the result, and malformed input must
 * surface as ArgumentException.
 */
#include "QvTools/Tools/Extension/QvExtensionPack.h"

#include <gtest/gtest.h>
#include <nettle/base64.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"

namespace QvExtension = QvTool::QvExtension;

namespace {

std::vector<std::uint8_t> FromBase64(const std::string& text) {
    // The macro gives an upper bound, since padded input decodes to fewer bytes; length receives
    // the real number and the final resize trims the rest.
    std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t length = out.size();
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_TRUE(base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()));
    EXPECT_TRUE(base64_decode_final(&ctx));
    out.resize(length);
    return out;
}

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

/// The packed bytes of `text` with the count field replaced by `count`.
std::string WithCount(const std::string& text, std::int32_t count) {
    std::vector<std::uint8_t> bytes = FromBase64(QvExtension::Zip(text));
    // Going through unsigned makes the shifts well defined for negative counts: 5 becomes 05 00 00
    // 00 and -1 becomes four FF bytes. The gzip stream behind the field stays intact.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
    return ToBase64(bytes);
}

std::string LongText() {
    std::string text;
    // The multiplier spreads the numbers, which start 0, 7919, 5831, so neighbouring lines differ.
    // The largest product, 19999 * 7919, still fits an int.
    for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i * 7919 % 10007) + " 合并\n";
    return text;
}

}  // namespace

TEST(QvExtensionPack, RoundTripsTexts) {
    const std::string texts[] = {"", "Hello, hex board! {\"a\":\"1\"}", "中文字符与数字 2048", LongText()};
    for (const std::string& text : texts) {
        const std::string packed = QvExtension::CompressString(text);
        // Line breaks must not appear in the output, because the unpacker rejects them.
        EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(QvExtension::DecompressString(packed), text);
        EXPECT_EQ(QvExtension::Unzip(QvExtension::Zip(text)), text);
    }
}

TEST(QvExtensionPack, PackedEmptyTextIsAZeroCountAndAnEmptyGzipStream) {
    const std::vector<std::uint8_t> bytes = FromBase64(QvExtension::CompressString(""));
    // Count 0, then a 10-byte gzip header, the empty final block and a zero CRC and size.
    ASSERT_EQ(bytes.size(), 4u + 10u + 2u + 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(bytes[4], 0x1F);
    EXPECT_EQ(bytes[5], 0x8B);
    EXPECT_EQ(bytes[6], 0x08);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 8, bytes.end()), std::vector<std::uint8_t>(8, 0));
}

TEST(QvExtensionPack, CountDecidesTheLength) {
    using namespace std::string_literals;
    // A count above the text's size pads with zero bytes, hence the s literals, which keep
    // embedded zeros; a smaller one cuts. Each Chinese character takes 3 bytes, so count 3 keeps
    // one whole character and count 4 also takes the first byte of the next.
    const struct {
        std::string text;
        std::int32_t count;
        std::string expected;
    } cases[] = {
        {"abc", 5, "abc\0\0"s},
        {"abc", 2, "ab"},
        {"abc", 0, ""},
        {"", 3, "\0\0\0"s},
        {"中文", 3, "中"},
        // A cut inside a character leaves one replacement character for the partial bytes.
        {"中文", 4, "中\xEF\xBF\xBD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QvExtension::DecompressString(WithCount(c.text, c.count)), c.expected) << c.text << " " << c.count;
    const std::string text = LongText();
    // The first 59 lines take 996 bytes, so byte 1000 falls right after the next "line" and no
    // character is cut.
    EXPECT_EQ(QvExtension::DecompressString(WithCount(text, 1000)), text.substr(0, 1000));
}

TEST(QvExtensionPack, MalformedInputFails) {
    std::vector<std::uint8_t> trailing = FromBase64(QvExtension::Zip("abc"));
    trailing.push_back(0);
    const std::string packed = QvExtension::Zip("some text");
    // The WithCount rows keep a valid stream, so the count alone must cause the failure. The line
    // break sits after 8 characters, between whole Base64 groups, so skipping it would leave
    // decodable text.
    const struct {
        const char* what;
        std::string input;
    } cases[] = {
        {"empty", ""},
        {"not Base64", "@@@@"},
        {"length not a multiple of 4", "AAAAA"},
        {"padding in the middle", "AA==AAAA"},
        {"line break", packed.substr(0, 8) + "\n" + packed.substr(8)},
        {"3 bytes", ToBase64({1, 0, 0})},
        {"count only", ToBase64({0, 0, 0, 0})},
        {"negative count", WithCount("abc", -1)},
        {"count past the cap", WithCount("abc", static_cast<std::int32_t>(QvExtension::kMaxPackedTextBytes + 1))},
        {"largest count", WithCount("abc", 0x7FFFFFFF)},
        {"not gzip", ToBase64({3, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'})},
        {"bytes after the stream", ToBase64(trailing)},
    };
    for (const auto& c : cases) EXPECT_THROW(QvExtension::DecompressString(c.input), Engine::ArgumentException) << c.what;
}

TEST(QvExtensionPack, DamagedStreamsFailWithoutCrashing) {
    const std::vector<std::uint8_t> good = FromBase64(QvExtension::Zip(LongText().substr(0, 800)));
    // The loop stops short of the full size, since the uncut stream is valid; length 0 gives empty
    // input.
    for (size_t length = 0; length < good.size(); ++length) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + length);
        EXPECT_THROW(QvExtension::Unzip(ToBase64(cut)), Engine::ArgumentException) << "cut at " << length;
    }
    // The gzip trailer is the last 8 bytes, a CRC and the uncompressed size.
    const size_t trailer = good.size() - 8;
    for (size_t at = 0; at < good.size(); ++at) {
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> flipped = good;
            flipped[at] ^= mask;
            // The count field, the time stamp and the flags may change the result but must not
            // break anything; the magic, method and trailer are always checked.
            const bool mustFail = (at >= 4 && at < 7) || at >= trailer;
            try {
                // The check after this call runs only if the damaged stream was accepted. An
                // exception of another type is not caught here and fails the test.
                QvExtension::Unzip(ToBase64(flipped));
                EXPECT_FALSE(mustFail) << "byte " << at;
            } catch (const Engine::ArgumentException&) {
            }
        }
    }
}
