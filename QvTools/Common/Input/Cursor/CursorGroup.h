#pragma once
// CursorGroup: one cursor skin, with a default item, a pressed item and a table of named states.
// The shown item starts as cursorDefault; setting it to another item deactivates the old one (its
// exit event fires) and activates the new one, and the shown item's enter event fires every time,
// also when it did not change. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Common/Input/Cursor/CursorItem.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace QvTool {

class CursorManager;

class CursorGroup : public Engine::Behaviour {
    ENGINE_TYPE(CursorGroup, "QvTool.CursorGroup", Engine::Behaviour)
public:
    struct CursorData {
        std::string stateName;
        Engine::Ref<CursorItem> item;
        /// Fields "stateName", "item".
        static void Reflect(Engine::Reflector<CursorData>& r);
    };
    struct TableCursorData : DataTable<CursorData> {};

    Engine::Ref<CursorItem> cursorDefault;
    Engine::Ref<CursorItem> cursorPressed;
    TableCursorData tabelCursorData;

    /// "Default" gives cursorDefault, "Pressed" cursorPressed, any other name the item of the first
    /// row with that stateName; nullptr when there is none.
    CursorItem* GetCursorItem(const std::string& state) const;
    /// The item of that state becomes the shown one; an unknown state leaves the shown item.
    void SwitchState(const std::string& state);
    void SwitchDefaultState() { SetCurrentItem(cursorDefault.Get()); }

    CursorItem* CurrentItem() const { return mCurShow.Get(); }
    /// nullptr means cursorDefault.
    void SetCurrentItem(CursorItem* item);
    /// The skin became the shown one: cursorDefault active, cursorPressed and every table item
    /// inactive; the shown item is left as it was.
    virtual void OnSelected();

    static CursorManager* Manager();
    static bool IsEnable();

    /// Fields "cursorDefault", "cursorPressed", "tabelCursorData".
    static void Reflect(Engine::Reflector<CursorGroup>& r);

protected:
    void Awake() override;

private:
    Engine::Ref<CursorItem> mCurShow;
};

}  // namespace QvTool
