/*
 * Maps state names to cursor items and swaps the shown item. SwitchState looks the name up through
 * GetCursorItem and hands the result to SetCurrentItem, which works on mCurShow, the item now
 * shown. OnSelected only resets which item objects are active when the skin is brought up.
 */
#include "QvTools/Common/Input/Cursor/CursorGroup.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"

namespace QvTool {

namespace {
void SetItemActive(CursorItem* item, bool active) {
    if (item) item->sceneObject()->SetActive(active);
}
}  // namespace

void CursorGroup::Awake() {
    if (!mCurShow) mCurShow = cursorDefault;
}

CursorItem* CursorGroup::GetCursorItem(const std::string& state) const {
    // Both fixed names are tested before the table, so a row that reuses one of them is never
    // reached.
    if (state == CursorManager::State_Default) return cursorDefault.Get();
    if (state == CursorManager::State_Pressed) return cursorPressed.Get();
    for (int i = 0; i < tabelCursorData.Count(); ++i) {
        const CursorData row = tabelCursorData[i];
        if (row.stateName == state) return row.item.Get();
    }
    return nullptr;
}

void CursorGroup::SwitchState(const std::string& state) {
    if (CursorItem* item = GetCursorItem(state)) SetCurrentItem(item);
}

void CursorGroup::SetCurrentItem(CursorItem* item) {
    if (!item) item = cursorDefault.Get();
    CursorItem* shown = mCurShow.Get();
    if (item != shown) {
        if (shown) {
            // The old item is already inactive, but still recorded as shown, when its exit event
            // fires.
            SetItemActive(shown, false);
            shown->OnStateExit();
        }
        mCurShow = item;
        SetItemActive(item, true);
    }
    // Still null when the skin has no default item either; the old item is then hidden and nothing
    // replaces it.
    if (item) item->OnStateEnter();
}

void CursorGroup::OnSelected() {
    SetItemActive(cursorDefault.Get(), true);
    SetItemActive(cursorPressed.Get(), false);
    for (int i = 0; i < tabelCursorData.Count(); ++i) SetItemActive(tabelCursorData[i].item.Get(), false);
}

CursorManager* CursorGroup::Manager() { return CursorManager::LastInstance.Get(); }

bool CursorGroup::IsEnable() { return CursorManager::IsEnable(); }

void CursorGroup::CursorData::Reflect(Engine::Reflector<CursorData>& r) {
    r.Field("stateName", &CursorData::stateName).Field("item", &CursorData::item);
}

void CursorGroup::Reflect(Engine::Reflector<CursorGroup>& r) {
    r.Field("cursorDefault", &CursorGroup::cursorDefault)
        .Field("cursorPressed", &CursorGroup::cursorPressed)
        .Field("tabelCursorData", &CursorGroup::tabelCursorData);
}

}  // namespace QvTool
