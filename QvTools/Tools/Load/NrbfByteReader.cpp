/*
 * Decodes integers and strings from a byte span through one forward-moving offset. The fixed-size
 * reads call Need before they touch the data, and ReadString and ReadCount build on them; a
 * failure leaves through Fail as an exception.
 */
#include "QvTools/Tools/Load/NrbfByteReader.h"

#include "QvTools/Tools/Load/NrbfFormat.h"
#include "QvTools/Tools/Load/Utf8Text.h"

namespace QvTool {

void NrbfByteReader::Fail(const std::string& what) const {
    throw NrbfError("binary object file: " + what + " at byte " + std::to_string(offset_));
}

void NrbfByteReader::Need(std::size_t count) const {
    // Comparing with the bytes left, instead of adding to the offset, keeps a huge count from
    // wrapping round.
    if (count > remaining()) Fail("unexpected end of data");
}

std::uint8_t NrbfByteReader::ReadByte() {
    Need(1);
    return bytes_[offset_++];
}

std::int32_t NrbfByteReader::ReadInt32() {
    Need(4);
    std::uint32_t value = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 300. Unsigned arithmetic keeps the shift into
    // the top bit well defined.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(value);
}

std::int64_t NrbfByteReader::ReadInt64() {
    Need(8);
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += 8;
    return static_cast<std::int64_t>(value);
}

std::string NrbfByteReader::ReadString() {
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) Fail("string length longer than 5 bytes");
        const std::uint8_t b = ReadByte();
        // Seven bits per byte, lowest group first: AC 02 gives 44 + (2 << 7) = 300. Five bytes can
        // carry 35 bits, hence the 64-bit sum and the range check below.
        length |= std::uint64_t{b & 0x7Fu} << (7 * i);
        if (!(b & 0x80u)) break;
    }
    if (length > 0x7FFFFFFF) Fail("string length out of range");
    Need(length);
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += length;
    return Utf8Text::Repaired(std::string_view(start, length));
}

std::int32_t NrbfByteReader::ReadCount(std::int64_t limit, const char* what) {
    const std::int32_t value = ReadInt32();
    if (value < 0 || value > limit) Fail(std::string(what) + " " + std::to_string(value) + " out of range");
    return value;
}

}  // namespace QvTool
