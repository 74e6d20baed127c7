#pragma once
// RuloBoardText: the saved board text, the grid's level text with the game's cell content, e.g.
// "101>>5|0|1@103>>0|2|1". A saved text comes back from the preference store, so it is outside input:
// Check reads every entry before anything is applied and accepts only entries that name a playable
// cell of the level (present, no hole) with exactly three integers, a number of 0 or more, a state of
// 0 to 2 and a parameter of 0 or more. One bad entry drops the whole text with one error line naming
// the level and the entry. Main thread only.

#include <string>
#include <string_view>

namespace Rulo {

class SObj_RuloLevel;

struct RuloBoardText {
    /// The board's text: the run-time triples of its playable cells.
    static std::string Save(const SObj_RuloLevel& level);
    /// True when `text` is a whole, well-formed board text for `level`. "" is no board and false
    /// without a log; anything else that fails logs one error line.
    static bool Check(const SObj_RuloLevel& level, std::string_view text);
    /// Check, then every entry into its cell and ResetInfos(true). False, with the level untouched,
    /// when the check fails.
    static bool Load(SObj_RuloLevel& level, std::string_view text);
};

}  // namespace Rulo
