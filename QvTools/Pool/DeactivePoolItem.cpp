/*
 * Passes a switch-off to DespawnItem unless the pool is making the change itself.
 */
#include "QvTools/Pool/DeactivePoolItem.h"

#include "QvTools/Pool/DeactivePool.h"

namespace QvTool {

void DeactivePoolItem::OnDisable() {
    if (pool && !pool->IsChangingItems()) pool->DespawnItem(this);
}

}  // namespace QvTool
