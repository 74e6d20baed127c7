#pragma once
// BaseElement_Hex: the cell base of hex grids (_SObj_BaseGrid_Hex); it adds nothing to BaseElement.

#include "QvSystem/Puzzle/BaseElement.h"

namespace QvPuzzle {

class BaseElement_Hex : public BaseElement {
public:
    using BaseElement::BaseElement;
};

}  // namespace QvPuzzle
