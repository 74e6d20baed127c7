#pragma once
// ThemeInfo: the authored record of one theme: its id and the sprite of its bomb tile.

#include <string>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace Rulo {

struct ThemeInfo {
    std::string name;
    Engine::Ref<Engine::Sprite> sprBombTile;

    /// Fields "name", "sprBombTile".
    static void Reflect(Engine::Reflector<ThemeInfo>& r) {
        r.Field("name", &ThemeInfo::name).Field("sprBombTile", &ThemeInfo::sprBombTile);
    }
};

struct TableTheme : QvTool::DataTable<ThemeInfo> {};

}  // namespace Rulo
