#include "QvTools/Tools/Time/QvTimerText.h"

#include <algorithm>
#include <charconv>

namespace QvTool {

void QvTimerText::Refresh(float cur, float max) {
    Engine::Text* target = text.Get();
    if (!target) return;
    const float value = isCountdown ? max - cur : cur;
    // Fixed notation of a float needs at most 39 digits before the point; decimals are capped so
    // that the buffer always holds the text.
    const int decimals = std::clamp(dotNumber, 0, 60);
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    target->SetText(std::string(buffer, result.ptr) + endText);
}

void QvTimerText::Reflect(Engine::Reflector<QvTimerText>& r) {
    r.Field("text", &QvTimerText::text)
        .Field("dotNumber", &QvTimerText::dotNumber)
        .Field("endText", &QvTimerText::endText)
        .Field("isCountdown", &QvTimerText::isCountdown);
}

}  // namespace QvTool
