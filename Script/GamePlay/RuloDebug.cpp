/*
 * Writes debug text about the live board into a text field. Each log button fetches the current
 * board, joins one piece of text per cell view and replaces what the field showed; without a board
 * or level the result is empty text.
 */
#include "Script/GamePlay/RuloDebug.h"

#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

namespace {

// Walks the grid row by row from 1, not 0, and skips positions without a view. No separator is
// added between the pieces that info returns.
template <class F>
std::string EveryView(RuloCtrl* ctrl, F info) {
    std::string log;
    if (!ctrl || !ctrl->curLevel) return log;
    const SObj_RuloLevel& level = *ctrl->curLevel;
    for (int r = 1; r <= level.row; ++r)
        for (int c = 1; c <= level.colume; ++c)
            if (const RuloItem* item = ctrl->GetItem(r, c)) log += info(*item);
    return log;
}

}  // namespace

RuloCtrl* RuloDebug::Ctrl() { return RuloCtrl::instance(); }

void RuloDebug::OnClickLogScale() {
    SetLog(EveryView(Ctrl(), [](const RuloItem& item) { return item.GetScaleInfo(); }));
}

void RuloDebug::OnClickLogCurAnim() {
    SetLog(EveryView(Ctrl(), [](const RuloItem& item) { return item.GetAnimInfo(); }));
}

void RuloDebug::SetLog(const std::string& log) {
    if (txtLogs) txtLogs->SetText(log);
}

void RuloDebug::Reflect(Engine::Reflector<RuloDebug>& r) {
    r.Field("txtLogs", &RuloDebug::txtLogs)
        .Method("OnClickLogScale", &RuloDebug::OnClickLogScale)
        .Method("OnClickLogCurAnim", &RuloDebug::OnClickLogCurAnim)
        .Method("OnClickClear", &RuloDebug::OnClickClear);
}

}  // namespace Rulo
