#pragma once
// AdDemo: a demonstration panel of the advertising glue: four buttons (reward, viewer, banner,
// hide banner) and a text that shows what happened.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace QvSystem {

class AdDemo : public Engine::Behaviour {
    ENGINE_TYPE(AdDemo, "QvSystem.AdDemo", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> txtLog;

    void OnClickReward();
    void OnClickViewer();
    void OnClickBanner();
    void OnClickHideBanner();
    void SetLog(const std::string& text);

    /// Field "txtLog"; methods: the four buttons.
    static void Reflect(Engine::Reflector<AdDemo>& r);
};

}  // namespace QvSystem
