#pragma once
// The index of the save export folder: the save time of every exported slot and the record keys
// exported. Stored as one object of class "QvTool._LocalDataMainLocalSpaceInfo" with the members
// dictTick (a dictionary of Int32 to Int64) and classNames (a list of strings), in that order.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "QvTools/Tools/Load/BinaryObject.h"

namespace QvTool {

struct _LocalDataMainLocalSpaceInfo {
    static constexpr const char* fullName = "QvTool._LocalDataMainLocalSpaceInfo";

    /// Slot number to save time in ticks, in the order of the save-time table; slots are unique.
    std::vector<std::pair<std::int32_t, std::int64_t>> dictTick;
    /// The record keys without slot suffix.
    std::vector<std::string> classNames;

    bool operator==(const _LocalDataMainLocalSpaceInfo&) const = default;
};

template <>
struct BinaryObject<_LocalDataMainLocalSpaceInfo> {
    /// Throws ArgumentException when dictTick repeats a slot (no dictionary could hold it).
    static std::vector<std::uint8_t> Write(const _LocalDataMainLocalSpaceInfo& info);
    /// Accepts the layouts of the common platform writer: any library names and dictionary
    /// version, the three-member form of a dictionary that never held entries, null members as
    /// empty, spare list capacity (only the first _size names are read), objects in any order.
    /// Repeated slots, a null name and any other class are failures.
    static _LocalDataMainLocalSpaceInfo Read(std::span<const std::uint8_t> bytes);
};

}  // namespace QvTool
