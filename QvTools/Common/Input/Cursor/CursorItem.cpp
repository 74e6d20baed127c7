/*
 * Registers an item's enter and exit event lists by name with the engine's reflection.
 */
#include "QvTools/Common/Input/Cursor/CursorItem.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void CursorItem::Reflect(Engine::Reflector<CursorItem>& r) {
    r.Field("eventOnEnter", &CursorItem::eventOnEnter).Field("eventOnExit", &CursorItem::eventOnExit);
}

}  // namespace QvTool
