/*
 * Supplies the base answers of a variable that holds neither a list nor an object; the typed, list
 * and object variables override them where they differ.
 */
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

namespace QvTool::Fsm {

FsmVariable::~FsmVariable() = default;

bool FsmVariable::IsArrayOrList() const { return false; }

Engine::SceneObject* FsmVariable::ComponentOwner() const { return nullptr; }

std::string FsmVariable::ToInfo() const { return "FsmVariable Name<" + name + ">"; }

bool FsmVariable::IsNullReference() const { return true; }

}  // namespace QvTool::Fsm
