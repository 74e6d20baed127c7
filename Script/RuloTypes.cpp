#include "Script/RuloTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/QvSystemTypes.h"
#include "Script/AD/AdDemo.h"
#include "Script/AD/AdDemoShower.h"
#include "Script/AD/AdManager.h"
#include "Script/AD/AdNetConfig.h"
#include "Script/AD/BannerAdListener.h"
#include "Script/AD/CanShowBanner.h"
#include "Script/AD/SetBannerAd.h"
#include "Script/ColorConfig/ColorConfig.h"
#include "Script/ColorConfig/ColorConfigManager.h"
#include "Script/ColorConfig/GradientImage.h"
#include "Script/ColorConfig/GradientImageColorConfig.h"
#include "Script/ColorConfig/ImageColorValueSetter.h"
#include "Script/Theme/ThemeConfig.h"
#include "Script/Theme/ThemeGraphic.h"
#include "Script/Theme/ThemeGraphics.h"
#include "Script/Theme/ThemeLevelStepRefresh.h"
#include "Script/Theme/ThemeManager.h"
#include "Script/Theme/ThemeParticle.h"
#include "Script/Theme/ThemeRefresh.h"

namespace Rulo {
void RegisterTypes() {
    QvSystem::RegisterTypes();

    // Themes and colour pairs.
    Engine::TypeRegistry::Register<ThemeConfig>();
    Engine::TypeRegistry::Register<ThemeManager>();
    Engine::TypeRegistry::Register<ThemeGraphic>();
    Engine::TypeRegistry::Register<ThemeGraphics>();
    Engine::TypeRegistry::Register<ThemeParticle>();
    Engine::TypeRegistry::Register<ThemeLevelStepRefresh>();
    Engine::TypeRegistry::Register<ThemeRefresh>();
    Engine::TypeRegistry::Register<ColorConfig>();
    Engine::TypeRegistry::Register<ColorConfigManager>();
    Engine::TypeRegistry::Register<GradientImage>();
    Engine::TypeRegistry::Register<GradientImageColorConfig>();
    Engine::TypeRegistry::Register<ImageColorValueSetter>();

    // Advertising glue and its stand-in view.
    Engine::TypeRegistry::Register<QvSystem::AdManager>();
    Engine::TypeRegistry::Register<QvSystem::AdNetConfig>();
    Engine::TypeRegistry::Register<QvSystem::AdDemoShower>();
    Engine::TypeRegistry::Register<QvSystem::AdDemo>();
    Engine::TypeRegistry::Register<QvSystem::BannerAdListener>();
    Engine::TypeRegistry::Register<QvSystem::AD::SetBannerAd>();
    Engine::TypeRegistry::Register<CanShowBanner>();
}
}
