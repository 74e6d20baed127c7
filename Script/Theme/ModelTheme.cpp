/*
 * Turns a cell's text into a colour through ColorTools, for the Col methods.
 */
#include "Script/Theme/ModelTheme.h"

#include "QvTools/Tools/Utility/ColorTools.h"
#include "Script/Theme/StaticTheme.h"

namespace Rulo {

Engine::Color ModelTheme::Parse(const std::string& text) { return QvTool::ColorTools::GetColor(text); }

}  // namespace Rulo
