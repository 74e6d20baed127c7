#pragma once
// The binary object file codec of a stored type: BinaryObject<T> is specialised for every type that
// QvTools::BinarySaveTo / BinaryReadOf may store. A specialisation gives
//   static std::vector<std::uint8_t> Write(const T&);       the whole file, MS-NRBF
//   static T Read(std::span<const std::uint8_t> bytes);     throws NrbfError unless the bytes hold
//                                                           exactly T's shape
// Here: a text (one string object as the root). Pure; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace QvTool {

template <class T>
struct BinaryObject;

template <>
struct BinaryObject<std::string> {
    static std::vector<std::uint8_t> Write(const std::string& text);
    /// The root string; a file whose root is a class or an array, or that names any class at all,
    /// is a failure.
    static std::string Read(std::span<const std::uint8_t> bytes);
};

}  // namespace QvTool
