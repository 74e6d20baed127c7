#pragma once
// DeactivePool: a pool of DeactivePoolItem clones whose template is never an item (even with
// `useSource` set). Each item knows its pool, so switching an item off hands it back as spare.
//
// The pool is a value held by a component, and its items point back at it, so it is neither copied
// nor moved (a component's field never is). When it ends it clears the back-pointers of the items
// it made, so an item that outlives its pool belongs to none. Main thread only.

#include "QvTools/Pool/ComponentPool.h"
#include "QvTools/Pool/DeactivePoolItem.h"

namespace QvTool {

class DeactivePool : public ComponentPool<DeactivePoolItem> {
public:
    DeactivePool() = default;
    DeactivePool(const DeactivePool&) = delete;
    DeactivePool& operator=(const DeactivePool&) = delete;
    ~DeactivePool() override;

    bool UseSource() const override { return false; }

protected:
    void OnCreateItem(DeactivePoolItem* item) override;
};

}  // namespace QvTool
