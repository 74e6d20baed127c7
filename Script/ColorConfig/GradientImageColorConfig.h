#pragma once
// GradientImageColorConfig: keeps a GradientImage on the background colour pair. When it starts it
// sets the current pair and joins ColorConfigManager::listBgs (it leaves when destroyed); told a new
// pair, it fades both ends from the present colours over switchBgTime seconds of game time. A new
// pair takes over from a fade still running.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Script/ColorConfig/ColorUnit.h"
#include "Script/ColorConfig/GradientImage.h"
#include "Script/ColorConfig/IColorChange.h"

namespace Rulo {

class GradientImageColorConfig : public Engine::Behaviour, public IColorChange {
    ENGINE_TYPE(GradientImageColorConfig, "Rulo.GradientImageColorConfig", Engine::Behaviour)
public:
    /// Its own object's GradientImage when left empty.
    Engine::Ref<GradientImage> gradientImage;
    float switchBgTime = 2.0f;

    /// The manager's current background pair (the default pair without a manager).
    ColorUnit config() const;
    /// Sets the gradient to config() at once.
    void Refresh();
    void SetColor(const ColorUnit& unit);
    void RefreshColor(const ColorUnit& unit) override;

    /// Fields "gradientImage", "switchBgTime"; method "Refresh".
    static void Reflect(Engine::Reflector<GradientImageColorConfig>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int m_fadeGeneration = 0;
};

}  // namespace Rulo
