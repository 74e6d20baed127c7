#pragma once
// _ConvertTextEventBase: a component that turns a value into a text and reports it through
// onTextChange. Subclasses say how the value reads (GetValueString) and how the whole text is made
// (GetText). Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class _ConvertTextEventBase : public Engine::Behaviour {
public:
    Engine::EventList<std::string> onTextChange;

    virtual std::string GetValueString() const = 0;
    virtual std::string GetText() const = 0;
};

}  // namespace QvTool
