/*
 * Holds the theme table as compile-time text and turns it into two runtime forms. ReadData copies
 * the titles and rows into the table storage and records each id's row index. Init then makes one
 * ModelTheme per id in dictModel, and GetModel hands out plain pointers into that map. Cells are
 * matched to titles by position alone, so both arrays must keep the same column order.
 */
#include "Script/Theme/StaticTheme.h"

#include "Script/Theme/ModelTheme.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Rulo {
namespace {

using Row = std::pair<const char*, std::array<const char*, 17>>;

// clang-format off
constexpr std::array<const char*, 17> kTitles = {"bgColor", "nextColor", "nextTextColor", "nextHintColor", "tileShadowColor", "tileColor", "numberColor", "numberShadowColor", "numberBgColor", "lockLowerShdowColor", "lockOutlineColor", "lockLineColor", "lockUpperShadowColor", "lockBgColor", "lockTextColor", "bombTextColor", "bombBgColor"};

// Cell j of a row belongs to kTitles[j]: in "CM_1" the sixth cell, "c18400", is kTitles[5],
// "tileColor". Give each row all 17 cells, because a short row still compiles but leaves null
// pointers that cannot become strings. The last cell can't be derived from the id, since some
// themes share a sprite: "CM_6" and "CM_7" both use "CM_5_Bomb". Row order is the theme index used
// by ThemeManager, so moving a row changes which theme an authored index selects.
constexpr std::array<Row, 17> kRows = {{
    {"CM_1", {"f8de6d", "fcf7bf", "daaf39", "58461b", "a46907", "c18400", "fbf4aa", "34190b", "5e4517", "34190b", "5e4517", "5e4517", "34190b", "8a6a2c", "fbf4aa", "fbf4aa", "CM_1_Bomb"}},
    {"CM_2", {"f4f4d4", "f8efa7", "e0ad46", "fbf4aa", "90a948", "b8d076", "ffffff", "e5931e", "ffc900", "e5931e", "ffc900", "f1aa3b", "c57600", "e5931f", "ffffff", "ffffff", "CM_2_Bomb"}},
    {"CM_3", {"eae7c0", "cfb598", "fff4d6", "fff4d6", "b47b55", "d8b496", "fff4d6", "984833", "b37b54", "984833", "b37b54", "a26241", "713424", "90492e", "fff4d6", "fff4d6", "CM_3_Bomb"}},
    {"CM_4", {"f9e2d0", "cfafb5", "fff4d6", "fff4d6", "c18892", "ffb1af", "fff4d6", "5b5f8e", "8693b4", "5b5f8e", "8693b4", "747ba8", "3f4372", "5b5f8e", "fff4d6", "fff4d6", "CM_4_Bomb"}},
    {"CM_5", {"b6c7bf", "fefefd", "ffc2d4", "ce8dc3", "f6c7e6", "ffe4ed", "fbf4aa", "e089c4", "ffbfd4", "e089c4", "ffbfd4", "f3a1cd", "a9649d", "e089c5", "fbf4aa", "fbf4aa", "CM_5_Bomb"}},
    {"CM_6", {"b9a7d1", "fefefd", "ffc2d4", "ce8dc3", "f6c7e6", "ffe4ed", "fbf4aa", "e089c4", "ffbfd4", "e089c4", "ffbfd4", "f3a1cd", "a9649d", "e089c5", "fbf4aa", "fbf4aa", "CM_5_Bomb"}},
    {"CM_7", {"d0e4ff", "fefefd", "ffc2d4", "ce8dc3", "b7cfd2", "f8ffe7", "ffffff", "e089c4", "ffbfd4", "e089c4", "ffbfd4", "f3a1cd", "a9649d", "e089c5", "ffffff", "ffffff", "CM_5_Bomb"}},
    {"CM_8", {"91c8ef", "ffffff", "76abec", "76abec", "52adef", "b5eafc", "a67d57", "eed3a9", "ffeec8", "eed3a9", "ffeec8", "fbe1b9", "d5ae86", "eed3a9", "a67d57", "fff4d6", "CM_4_Bomb"}},
    {"CM_9", {"008f46", "1e6e3f", "feda8a", "feda8a", "00321a", "004f20", "337c3a", "c5a04f", "ffd884", "c5a04f", "ffd884", "e3c468", "8e913f", "b7b354", "337c3a", "ffffff", "CM_9_Bomb"}},
    {"CM_10", {"b3cf92", "fff4d6", "fb76a4", "cf527e", "f8915e", "ffd18b", "ffd38f", "d6366e", "ff6ba5", "d6366e", "ff6ba5", "f05085", "a71a4f", "d6366e", "ffd38f", "ffffff", "CM_10_Bomb"}},
    {"CM_11", {"f5eed1", "fddab5", "2d9a57", "2d9a57", "e99479", "ffb9a1", "fff9f3", "006c36", "00a35f", "006c36", "00a35f", "40af6b", "005f2f", "008a4b", "fff9f3", "fff9f3", "CM_11_Bomb"}},
    {"CM_12", {"b8a5d2", "fefefd", "ffbcec", "faef52", "8f44b5", "bc69e4", "ab6de1", "ffa6aa", "ffee3f", "ffa6aa", "ffee3f", "f3a1cd", "a9649d", "e089c5", "fbf4aa", "fbf4aa", "CM_12_Bomb"}},
    {"CM_13", {"656567", "444447", "f5ebdf", "f5ebdf", "4c4c4f", "a6a1a2", "575759", "a6a1a2", "f9ebdf", "a6a1a2", "f9ebdf", "e2d6cd", "949091", "bcb8b7", "575759", "fff4d6", "CM_13_Bomb"}},
    {"CM_14", {"504ba5", "75caef", "ffffff", "ff83ff", "08104a", "1a256a", "ffffff", "ba35da", "ff79ff", "ba35da", "ff79ff", "f164ee", "9000b6", "ba35da", "ffffff", "ffffff", "CM_14_Bomb"}},
    {"CM_15", {"4976ff", "00e3f2", "ffffff", "ffff00", "f900ff", "ff64ff", "00e66c", "00ea63", "ffff00", "00ea63", "ffff00", "5ff872", "00b359", "00ea63", "ff00ff", "00e66c", "CM_15_Bomb"}},
    {"CM_16", {"16192f", "db433d", "ffffff", "ffd100", "1177ff", "003df8", "ffffff", "f76537", "ffcf00", "f76537", "ffcf00", "ffa31e", "da4a1b", "f6820b", "ffffff", "ffffff", "CM_14_Bomb"}},
    {"CM_17", {"e6e1d6", "ffff00", "2b5fad", "f5ebdf", "7f7973", "a2988f", "ffffff", "002b54", "0060b0", "002b54", "0060b0", "00509a", "002b54", "1272ad", "ffffff", "ffffff", "CM_17_Bomb"}},
}};
// clang-format on

}  // namespace

void StaticTheme::ReadData() {
    _AddKeys(std::vector<std::string>(kTitles.begin(), kTitles.end()));
    // Emptying the rows first makes indexes start at 0 again if the data is read twice; indexById
    // needs no clearing because insert_or_assign overwrites the same ids.
    _DataArray.clear();
    for (const auto& [id, cells] : kRows) {
        // The size before the append is the index the new row will get: 0 for "CM_1", 16 for
        // "CM_17". Swapping this with the append would shift each index by one.
        indexById.insert_or_assign(id, static_cast<int>(_DataArray.size()));
        _DataArray.emplace_back(cells.begin(), cells.end());
    }
}

void StaticTheme::Init() {
    // emplace keeps an entry that is already there, so pointers given out by GetModel stay valid
    // if this runs again.
    for (const std::string& id : allID()) dictModel.emplace(id, std::make_shared<ModelTheme>(id));
}

// The map keeps ownership, so callers must not delete the result. Using find means an unknown id
// adds no entry.
ModelTheme* StaticTheme::GetModel(const std::string& id) {
    const auto& models = instance().dictModel;
    const auto found = models.find(id);
    return found == models.end() ? nullptr : found->second.get();
}

}  // namespace Rulo
