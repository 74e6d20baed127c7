// Level text ("<id>>><content>" entries joined by "@") restored into a hex level whose cells read
// their pieces as numbers, as a game cell does.

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "QvSystem/Puzzle/BaseElement_Hex.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid_Hex.h"
#include "tests/fuzz/FuzzSupport.h"

namespace RuloFuzz {

class FuzzCell : public QvPuzzle::BaseElement_Hex {
public:
    using BaseElement_Hex::BaseElement_Hex;
    using BaseElement::Deserialization;

    int number = 0;
    int state = 0;

    // Writes number 12 and state 3 as "12|3".
    std::string OnSerialization() const override { return std::to_string(number) + "|" + std::to_string(state); }
    // Missing parts keep their old values, and so does text that from_chars cannot read or that
    // overflows int. Parsing stops at the first non-digit after the number: "12x" gives 12, while
    // "x" leaves the field as it was.
    void Deserialization(const std::vector<std::string>& infos) override {
        if (infos.size() > 0) std::from_chars(infos[0].data(), infos[0].data() + infos[0].size(), number);
        if (infos.size() > 1) std::from_chars(infos[1].data(), infos[1].data() + infos[1].size(), state);
    }
};

class FuzzLevel : public QvPuzzle::_SObj_BaseGrid_Hex<FuzzCell> {};

}  // namespace RuloFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    RuloFuzz::FuzzLevel level;
    level.row = 5;
    level.colume = 5;
    // Rows and columns count from 1 and go in row by row, giving 25 cells from (1, 1) to (5, 5)
    // before any text is restored.
    for (int r = 1; r <= level.row; ++r)
        for (int c = 1; c <= level.colume; ++c) level.elements.push_back(std::make_unique<RuloFuzz::FuzzCell>(r, c));
    // Only a level that accepted the text is written back.
    if (level.Deserialization(RuloFuzz::Text(data, size))) (void)level.Serialization();
    return 0;
}
