#pragma once
// QvTimerText: shows a timer's time (or, with `isCountdown`, the time left) as text with
// `dotNumber` decimals (a negative count reads 0), rounded, the decimal separator always '.',
// followed by `endText`. Refresh has onTimer's shape. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace QvTool {

class QvTimerText : public Engine::Behaviour {
    ENGINE_TYPE(QvTimerText, "QvTool.QvTimerText", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> text;
    int dotNumber = 0;
    std::string endText;
    bool isCountdown = false;

    /// Nothing without a text.
    void Refresh(float cur, float max);

    /// Fields "text", "dotNumber", "endText", "isCountdown".
    static void Reflect(Engine::Reflector<QvTimerText>& r);
};

}  // namespace QvTool
