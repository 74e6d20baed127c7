/*
 * Pins the byte layout of a string saved as a root object and checks how its reader treats damaged
 * input. Expected files are put together by hand from a shared header plus a few record bytes, so
 * writer and reader are also tested against fixed bytes and not just against each other. Whatever
 * the damage, the reader may either return a value or throw NrbfError; another exception type
 * fails the test.
 */
#include "QvTools/Tools/Load/BinaryObject.h"

#include <gtest/gtest.h>

#include "QvTools/Tools/Load/NrbfFormat.h"
#include "QvTools/Tools/Load/NrbfWriter.h"
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"

using QvTool::BinaryObject;
using QvTool::NrbfError;
using Bytes = std::vector<std::uint8_t>;

namespace {

const Bytes kHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Takes the first part by value, so appending changes a copy and the shared header stays as it is.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(BinaryObject, TextFilesHaveTheStringRootLayout) {
    EXPECT_EQ(BinaryObject<std::string>::Write("{}"), Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 0x7B, 0x7D, 0x0B}));
    EXPECT_EQ(BinaryObject<std::string>::Write(""), Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B}));
}

TEST(BinaryObject, LongAndNonAsciiTextsRoundTrip) {
    std::string text = "存档 \"quoted\"\n";
    while (text.size() < 300) text += "格子";
    const Bytes bytes = BinaryObject<std::string>::Write(text);
    // A two-byte length: low seven bits first, with the continuation bit.
    ASSERT_GT(bytes.size(), 24u);
    // The text starts with 16 bytes and grows by 6 until it has 304. The low seven bits of 304 are
    // 0x30, stored as 0xB0 with the continuation bit, and 304 >> 7 gives 2 for the second byte.
    // Index 22 follows the 17 header bytes and the 5 bytes of record kind and id.
    EXPECT_EQ(bytes[22], static_cast<std::uint8_t>((text.size() & 0x7F) | 0x80));
    EXPECT_EQ(bytes[23], static_cast<std::uint8_t>(text.size() >> 7));
    EXPECT_EQ(BinaryObject<std::string>::Read(bytes), text);
}

TEST(BinaryObject, TextReaderRejectsEverythingElse) {
    const Bytes index = BinaryObject<QvTool::_LocalDataMainLocalSpaceInfo>::Write({{{0, 5}}, {"Rulo.PlayerData"}});
    // A well-formed file whose root is an array holding one string: the records are sound, yet the
    // root is not a string.
    QvTool::NrbfWriter stringArray;
    stringArray.Header(1);
    stringArray.ArraySingleString(1, 1);
    stringArray.ObjectString(2, "a");
    stringArray.MessageEnd();
    // The length case announces 127 bytes of text while just two bytes are left, so the reader has
    // to compare the length with what remains before it copies. The six-byte case still has the
    // continuation bit set in its fifth length byte.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"index file", index},
        {"array root", stringArray.bytes()},
        {"no end marker", Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x00})},
        {"data after the end", Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B, 0x00})},
        {"length past the end", Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x7F, 0x41, 0x0B})},
        {"six-byte length", Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x0B})},
        {"missing root", Concat(kHeader, {0x06, 0x02, 0x00, 0x00, 0x00, 0x00, 0x0B})},
        {"id used twice",
         Concat(kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B})},
        {"unknown record", Concat(kHeader, {0x08, 0x01, 0x00, 0x00, 0x00, 0x08, 0x01, 0x00, 0x00, 0x00, 0x0B})},
        {"version 2.0", {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B}},
    };
    for (const auto& c : cases) EXPECT_THROW(BinaryObject<std::string>::Read(c.bytes), NrbfError) << c.what;
}

TEST(BinaryObject, DamagedTextFilesFailWithoutCrashing) {
    const Bytes good = BinaryObject<std::string>::Write("Rulo.PlayerData {\"level\":\"3\"}");
    // Stops one short of the full size because the complete file is valid. Length 0, the empty
    // file, is part of the sweep.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(BinaryObject<std::string>::Read(Bytes(good.begin(), good.begin() + length)), NrbfError)
            << "cut at " << length;
    for (size_t at = 0; at < good.size(); ++at) {
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            Bytes flipped = good;
            flipped[at] ^= mask;
            // No result is checked, since a flip inside the text can give another valid string.
            // What counts is that nothing but NrbfError comes out.
            try {
                BinaryObject<std::string>::Read(flipped);
            } catch (const NrbfError&) {
            }
        }
    }
}
