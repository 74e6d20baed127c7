#pragma once
// ClickHandler: fires onClick on a click or a submit (see _ClickHandlerBase). Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/Selected/_ClickHandlerBase.h"

namespace QvTool {

class ClickHandler : public _ClickHandlerBase {
    ENGINE_TYPE(ClickHandler, "QvTool.ClickHandler", _ClickHandlerBase)
public:
    Engine::EventList<> onClick;

    void DoClickEvent() override { onClick.Invoke(); }

    /// Field "onClick".
    static void Reflect(Engine::Reflector<ClickHandler>& r);
};

}  // namespace QvTool
