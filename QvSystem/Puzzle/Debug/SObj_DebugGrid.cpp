/*
 * Reflects the test cell's two own fields after row and colume, which BaseElement::Reflect adds
 * only when called.
 */
#include "QvSystem/Puzzle/Debug/SObj_DebugGrid.h"

#include "Engine/Core/Reflector.h"

namespace QvPuzzle {

void SObj_DebugGrid_Element::Reflect(Engine::Reflector<SObj_DebugGrid_Element>& r) {
    BaseElement::Reflect(r);
    r.Field("number", &SObj_DebugGrid_Element::number).Field("isEmpty", &SObj_DebugGrid_Element::isEmpty);
}

}  // namespace QvPuzzle
