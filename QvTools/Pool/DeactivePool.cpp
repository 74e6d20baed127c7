/*
 * Binds items to the pool as they join its list and unbinds them when it ends.
 */
#include "QvTools/Pool/DeactivePool.h"

namespace QvTool {

DeactivePool::~DeactivePool() {
    // An item since bound to another pool keeps that binding.
    for (const Engine::Ref<DeactivePoolItem>& ref : curList)
        if (DeactivePoolItem* item = ref.Get(); item && item->pool == this) item->pool = nullptr;
}

void DeactivePool::OnCreateItem(DeactivePoolItem* item) {
    if (item) item->Init(this);
}

}  // namespace QvTool
