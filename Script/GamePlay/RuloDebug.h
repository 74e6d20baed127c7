#pragma once
// RuloDebug: a debug panel that lists the board's views: their scales or their last animations.
//
// Fields: "txtLogs"; bindable "OnClickLogScale", "OnClickLogCurAnim", "OnClickClear".
// Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Rulo {

class RuloCtrl;

class RuloDebug : public Engine::Behaviour {
    ENGINE_TYPE(RuloDebug, "Rulo.RuloDebug", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> txtLogs;

    static RuloCtrl* Ctrl();

    /// Every grid position's GetScaleInfo, row by row.
    void OnClickLogScale();
    /// Every grid position's GetAnimInfo, row by row.
    void OnClickLogCurAnim();
    void OnClickClear() { SetLog(""); }
    void SetLog(const std::string& log);

    static void Reflect(Engine::Reflector<RuloDebug>& r);
};

}  // namespace Rulo
