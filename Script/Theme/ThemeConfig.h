#pragma once
// ThemeConfig: the data asset of per-theme records (ThemeInfo), looked up by theme id.
//
//     {"type": "Rulo.ThemeConfig",
//      "tableTheme": {"Rows": [{"name": "CM_1", "sprBombTile": {"asset": "Sprites/CM_1_Bomb"}}]}}

#include <string>

#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"
#include "Script/Theme/ThemeInfo.h"

namespace Rulo {

class ThemeConfig : public Engine::Asset {
    ENGINE_TYPE(ThemeConfig, "Rulo.ThemeConfig", Engine::Asset)
public:
    TableTheme tableTheme;

    /// The first record named `id`; an empty record after the error "Don't find " + id.
    ThemeInfo GetInfo(const std::string& id) const;
    bool HasInfo(const std::string& id) const;

    /// Field "tableTheme".
    static void Reflect(Engine::Reflector<ThemeConfig>& r);
};

}  // namespace Rulo
