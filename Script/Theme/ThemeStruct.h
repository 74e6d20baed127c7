#pragma once
// ThemeStruct: an interface graphic and the theme column (a StaticTheme title) it takes its
// colour from.

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Rulo {

struct ThemeStruct {
    Engine::Ref<Engine::Graphic> graphic;
    std::string themeName;

    /// The current theme's cell of `themeName`: "" after "Model is null，the name is  " + name when
    /// there is no theme; an empty cell logs the error "Color Is Null, the name is " + name.
    std::string HtmlColor() const;
    /// HtmlColor as a colour (transparent black when it is none).
    Engine::Color ThemeColor() const;

    /// Fields "graphic", "themeName".
    static void Reflect(Engine::Reflector<ThemeStruct>& r) {
        r.Field("graphic", &ThemeStruct::graphic).Field("themeName", &ThemeStruct::themeName);
    }

    /// The cell of `column` in the current theme; `noThemeLine` is logged when there is none.
    static std::string CellOfCurrentTheme(const std::string& column, const std::string& noThemeLine);
};

}  // namespace Rulo
