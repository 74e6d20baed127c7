/*
 * Gives typed access to one theme row. The constructor fixes the row by its id, the text methods
 * read a cell by column name through GetStr, and the Col methods pass that text on to Parse. No
 * result is stored in this class, so each call reads the cell again, and a colour is parsed again
 * too.
 */
#pragma once
// ModelTheme: the view of one theme (row) of StaticTheme: the cell texts by column, and the
// colours parsed from them (a cell that is no colour logs and gives transparent black).

#include <string>

#include "Engine/Core/Color.h"
#include "QvTools/Excel/ModelBase.h"
#include "Script/Theme/StaticTheme.h"

namespace Rulo {

class ModelTheme : public QvTool::ModelBase<StaticTheme> {
public:
    // Explicit, so a plain string is not silently turned into a row view.
    explicit ModelTheme(const std::string& id) { SetTemplateID(id); }

    // The string is the lookup key and must match the table's column name letter for letter; the
    // compiler cannot check it.
    std::string BgColor() { return GetStr("bgColor"); }
    std::string NextColor() { return GetStr("nextColor"); }
    std::string NextTextColor() { return GetStr("nextTextColor"); }
    std::string NextHintColor() { return GetStr("nextHintColor"); }
    std::string TileShadowColor() { return GetStr("tileShadowColor"); }
    std::string TileColor() { return GetStr("tileColor"); }
    std::string NumberColor() { return GetStr("numberColor"); }
    std::string NumberShadowColor() { return GetStr("numberShadowColor"); }
    std::string NumberBgColor() { return GetStr("numberBgColor"); }
    std::string LockLowerShdowColor() { return GetStr("lockLowerShdowColor"); }
    std::string LockOutlineColor() { return GetStr("lockOutlineColor"); }
    std::string LockLineColor() { return GetStr("lockLineColor"); }
    std::string LockUpperShadowColor() { return GetStr("lockUpperShadowColor"); }
    std::string LockBgColor() { return GetStr("lockBgColor"); }
    std::string LockTextColor() { return GetStr("lockTextColor"); }
    std::string BombTextColor() { return GetStr("bombTextColor"); }
    std::string BombBgColor() { return GetStr("bombBgColor"); }

    // Only some columns have a parsed form; for the others, such as tileColor, the caller gets the
    // text.
    Engine::Color ColBg() { return Parse(BgColor()); }
    Engine::Color ColNext() { return Parse(NextColor()); }
    Engine::Color ColNextText() { return Parse(NextTextColor()); }
    Engine::Color ColNextHint() { return Parse(NextHintColor()); }
    Engine::Color ColNumber() { return Parse(NumberColor()); }
    Engine::Color ColLockText() { return Parse(LockTextColor()); }
    Engine::Color ColBombText() { return Parse(BombTextColor()); }

private:
    static Engine::Color Parse(const std::string& text);
};

}  // namespace Rulo
