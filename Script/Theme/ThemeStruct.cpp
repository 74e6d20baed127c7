/*
 * Resolves a column name to a colour by way of the current theme: CellOfCurrentTheme fetches the
 * text and ThemeColor converts it, with the empty string standing for no colour.
 */
#include "Script/Theme/ThemeStruct.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Utility/ColorTools.h"
#include "Script/Theme/ModelTheme.h"
#include "Script/Theme/ThemeManager.h"

namespace Rulo {

std::string ThemeStruct::CellOfCurrentTheme(const std::string& column, const std::string& noThemeLine) {
    ModelTheme* model = ThemeManager::CurTheme();
    if (!model) {
        Engine::Debug::Log(noThemeLine);
        return "";
    }
    std::string text = model->GetStr(column);
    if (text.empty()) Engine::Debug::LogError("Color Is Null, the name is " + column);
    return text;
}

std::string ThemeStruct::HtmlColor() const {
    return CellOfCurrentTheme(themeName, "Model is null，the name is  " + themeName);
}

// themeName should name a colour column; "bombBgColor" holds a sprite name instead.
Engine::Color ThemeStruct::ThemeColor() const {
    const std::string text = HtmlColor();
    // No theme was logged already; an empty cell too.
    if (text.empty()) return Engine::Color::clear();
    return QvTool::ColorTools::GetColor(text);
}

}  // namespace Rulo
