/*
 * Turns a level's board into text and back, reading in two phases so that a bad text changes no
 * cell. ReadAll splits the text and has ReadEntry parse and range-check each piece into an Entry.
 * Check keeps only the verdict, while Load writes the entries to their cells once all have passed.
 * Save leaves the format to the level's own Serialization.
 */
#include "Script/GamePlay/Rules/RuloBoardText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

namespace {

// One parsed piece, kept apart from the cell's own fields until the whole text has passed. The
// triple is number, state and state parameter, so "101>>5|0|1" gives the cell with id 101 and {5,
// 0, 1}.
struct Entry {
    RuloElement* cell = nullptr;
    std::array<int, 3> triple{};
};

// Reads one entry; "" when it is fine, else why not.
std::string ReadEntry(const SObj_RuloLevel& level, const std::string& piece, Entry& entry) {
    int id = 0;
    std::string content;
    if (!QvPuzzle::BaseElement::Deserialization(piece, id, content)) return "no '<id>>><content>'";
    entry.cell = level.GetElementSafe(id);
    if (!entry.cell) return "no cell has the id " + std::to_string(id);
    if (entry.cell->number == -1) return "the cell " + std::to_string(id) + " is a hole";
    const std::vector<std::string> parts = QvPuzzle::BaseElement::Split(content, "|");
    if (parts.size() != 3) return "not three values";
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int> value = QvTool::InvariantNumber::ParseInt32(parts[i]);
        if (!value) return "'" + parts[i] + "' is no integer";
        entry.triple[i] = *value;
    }
    if (entry.triple[0] < 0) return "a negative number";
    // Load casts this value straight to RuloState, so the range must be settled here.
    if (entry.triple[1] < 0 || entry.triple[1] > static_cast<int>(RuloState::Bomb)) return "no state " + std::to_string(entry.triple[1]);
    if (entry.triple[2] < 0) return "a negative state parameter";
    return {};
}

// Every entry of a whole board text, or nothing (after one error line).
std::optional<std::vector<Entry>> ReadAll(const SObj_RuloLevel& level, std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<Entry> entries;
    std::unordered_set<const RuloElement*> named;
    const std::vector<std::string> pieces = QvPuzzle::BaseElement::Split(text, "@");
    std::string why;
    std::size_t bad = 0;
    // On a failure bad stays at the piece that caused it, which the log below prints. If all
    // pieces pass, why is empty and bad equals pieces.size(), so it must not be used as an index
    // then.
    for (; bad < pieces.size(); ++bad) {
        Entry entry;
        why = ReadEntry(level, pieces[bad], entry);
        // insert gives false for a cell already named. This makes the count below one of different
        // cells; otherwise a text that names one cell twice and leaves another out would still
        // have the right size.
        if (why.empty() && !named.insert(entry.cell).second) why = "the cell is named twice";
        if (!why.empty()) break;
        entries.push_back(entry);
    }
    if (why.empty()) {
        // A board text names every playable cell; a shorter one is cut off or of another level.
        const auto playable = static_cast<std::size_t>(std::count_if(level.elements.begin(), level.elements.end(), [&level](const auto& cell) {
            // A cell counts only if looking up its id leads back to it. Entries find their cells
            // through the same lookup, so a cell it cannot reach could never be named and would
            // make the counts differ for good.
            return cell && cell->number != -1 && level.GetElementSafe(cell->id()) == cell.get();
        }));
        if (entries.size() == playable) return entries;
        Engine::Debug::LogError("RuloBoardText '" + level.name + "': the saved board names " + std::to_string(entries.size()) + " of " +
                                    std::to_string(playable) + " cells and is dropped\n" + std::string(text),
                                &level);
        return std::nullopt;
    }
    Engine::Debug::LogError("RuloBoardText '" + level.name + "': entry " + std::to_string(bad) + " '" + pieces[bad] + "' is malformed (" + why +
                                "), the saved board is dropped\n" + std::string(text),
                            &level);
    return std::nullopt;
}

}  // namespace

std::string RuloBoardText::Save(const SObj_RuloLevel& level) { return level.Serialization(); }

bool RuloBoardText::Check(const SObj_RuloLevel& level, std::string_view text) { return ReadAll(level, text).has_value(); }

bool RuloBoardText::Load(SObj_RuloLevel& level, std::string_view text) {
    const std::optional<std::vector<Entry>> entries = ReadAll(level, text);
    if (!entries) return false;
    for (const Entry& entry : *entries) {
        entry.cell->realNumber = entry.triple[0];
        entry.cell->realState = static_cast<RuloState>(entry.triple[1]);
        entry.cell->realStateParam = entry.triple[2];
    }
    // Called once after the loop, when every entry's values are in place, so it does not meet a
    // half-restored board.
    level.ResetInfos(true);
    return true;
}

}  // namespace Rulo
