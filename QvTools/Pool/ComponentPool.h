#pragma once
// ComponentPool<T>: a sequential pool of components cloned from one template and addressed by index.
//
// Items 0..lastIndex are in use; the items behind them are spare clones kept for reuse. With
// UseSource() the template itself is item 0, so a list of one item needs no clone. Clones are
// siblings of the template (QvExtension::Clone, keeping its local scale and taking the parent's
// layer) and copy its activation when they are made. The pool owns the clones it makes and holds
// only Refs: an item destroyed from outside is forgotten by the next operation that hands out or
// changes items (the items behind it move down one index, and lastIndex with them when it was in
// use); the counts and IndexOf see it until then.
//
// Activation changes go through QvExtension::SetActive, so an object whose flag already matches
// gets no notices. Negative indexes give none and change nothing. Main thread only.

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Pool/ItemPoolBase.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool {

template <std::derived_from<Engine::Component> T>
class ComponentPool : public ItemPoolBase {
public:
    /// The template, set by scene data.
    Engine::Ref<T> item01;
    /// The items in index order (the template first when it serves as item 0).
    std::vector<Engine::Ref<T>> curList;
    /// The last item in use; -1 when none is.
    int lastIndex = -1;

    /// The template's parent; nullptr without a template.
    Engine::Transform* Parent() const { return item01 ? item01->transform()->parent() : nullptr; }
    int CurSpawnCount() const { return lastIndex + 1; }
    /// Items in use and spare.
    int Count() const { return static_cast<int>(curList.size()); }
    bool HasActivedObj() const { return lastIndex >= 0; }

    /// Item `index`, first adding the template (with UseSource(), to an empty list) and clones until
    /// the list reaches it; activated when `setAct`; counted in use (lastIndex is raised to `index`,
    /// never lowered). nullptr with an error line when the template is needed and not set, or when a
    /// clone was destroyed while it woke.
    T* GetItem(int index, bool setAct);
    /// Item `index` when the list holds it, else nullptr; never grows the pool.
    T* GetItemSafe(int index);
    /// The first spare item (made when there is none): GetItem(lastIndex + 1, setAct).
    T* GetNextItem(bool setAct) { return GetItem(lastIndex + 1, setAct); }

    /// Removes the item for good: the template is only switched off, a clone is destroyed at once.
    /// lastIndex drops by one when the item was in use. Nothing for an item the pool does not hold.
    virtual void DestroyItem(T* item);
    /// DestroyItem of item `index`; nothing for 0 or less (item 0 is never destroyed by index) or
    /// beyond the list.
    virtual void DestroyItem(int index);
    /// Destroys every clone at once, hides the template when it is an item, and empties the pool.
    virtual void DestroyAll();

    /// Switches every item off; none is in use afterwards. The order stays.
    void HideAll();
    /// Items from `index` on become spare and are switched off. An index beyond the list leaves every
    /// item in use (lastIndex stays within the list).
    void HideAfter(int index);
    /// Switches the last item in use off and hands it back; nothing when none is in use.
    virtual void HideLastItem();
    /// DespawnItem, then switches the item off (also when the pool does not hold it).
    virtual void HideItem(T* item);
    /// Hands an item in use back as spare without switching it off: it moves behind every other item
    /// and to the last sibling place, and the next GetNextItem hands it out again. An item the pool
    /// does not hold, or a spare one, only gets an info line.
    virtual void DespawnItem(T* item);

    /// The last item of the list, in use or spare; nullptr when empty.
    T* GetLastItem();
    /// -1 when the list does not hold it.
    int IndexOf(const T* item) const;
    /// The items whose objects are active in the hierarchy, in index order.
    std::vector<T*> GetActiveList() const;
    /// The item nearest to `worldPos`: item 0 (active or not; nullptr when there is none), then items
    /// 1, 2... up to the first whose own object is inactive; ties keep the earlier item.
    T* GetRecentItem(const Engine::Vector3& worldPos);
    /// The middle item in use: GetItemSafe(lastIndex / 2), item 0 when none is in use.
    T* GetCenterItem() { return GetItemSafe(lastIndex / 2); }

    /// True while the pool itself switches items off or destroys them, so that items that hand
    /// themselves back when switched off (DeactivePoolItem) are not handed back twice.
    bool IsChangingItems() const { return m_changing > 0; }

    /// Fields "useSource" and "item01".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        ItemPoolBase::Reflect(r);
        r.Field("item01", &ComponentPool::item01);
    }

protected:
    /// Switches the template off when it no longer serves as item 0.
    void OnSetSource() override;
    /// Runs for every item that joins the list, the template included; nothing here.
    virtual void OnCreateItem(T*) {}

private:
    class Changing {
    public:
        explicit Changing(int& depth) : m_depth(depth) { ++m_depth; }
        ~Changing() { --m_depth; }
        Changing(const Changing&) = delete;
        Changing& operator=(const Changing&) = delete;

    private:
        int& m_depth;
    };

    void ForgetDead();
    void LogError(const std::string& what) const;

    int m_changing = 0;
};

template <std::derived_from<Engine::Component> T>
T* ComponentPool<T>::GetItem(int index, bool setAct) {
    if (index < 0) return nullptr;
    ForgetDead();
    if (index >= Count() && !item01) {
        LogError("GetItem(" + std::to_string(index) + "): no template (item01) is set");
        return nullptr;
    }
    if (UseSource() && curList.empty()) {
        Engine::Ref<T> source = item01;
        OnCreateItem(source.Get());
        curList.push_back(source);
    }
    while (index >= Count()) {
        T* clone = QvExtension::Clone(item01.Get(), true, true);
        if (!clone) {
            LogError("GetItem(" + std::to_string(index) + "): the clone was destroyed while it woke");
            return nullptr;
        }
        Engine::Ref<T> ref(clone);
        OnCreateItem(clone);
        curList.push_back(ref);
    }
    // Held as a Ref: activation runs hooks that may change the list.
    Engine::Ref<T> item = curList[index];
    if (setAct) QvExtension::SetActive(item.Get(), true);
    lastIndex = std::max(lastIndex, index);
    return item.Get();
}

template <std::derived_from<Engine::Component> T>
T* ComponentPool<T>::GetItemSafe(int index) {
    if (index < 0) return nullptr;
    ForgetDead();
    return index < Count() ? curList[index].Get() : nullptr;
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::DestroyItem(T* item) {
    ForgetDead();
    const int index = IndexOf(item);
    if (index < 0) return;
    curList.erase(curList.begin() + index);
    if (index <= lastIndex) --lastIndex;
    Changing changing(m_changing);
    if (item01 == item) QvExtension::SetActive(item, false);
    else Engine::DestroyImmediate(item->sceneObject());
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::DestroyItem(int index) {
    ForgetDead();
    if (index <= 0 || index >= Count()) return;
    DestroyItem(curList[index].Get());
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::DestroyAll() {
    ForgetDead();
    const std::vector<Engine::Ref<T>> items = curList;
    Changing changing(m_changing);
    for (const Engine::Ref<T>& ref : items) {
        T* item = ref.Get();
        if (!item) continue;
        if (ref == item01) HideItem(item);
        else Engine::DestroyImmediate(item->sceneObject());
    }
    curList.clear();
    lastIndex = -1;
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::HideAll() {
    ForgetDead();
    lastIndex = -1;
    const std::vector<Engine::Ref<T>> items = curList;
    Changing changing(m_changing);
    for (const Engine::Ref<T>& item : items) QvExtension::SetActive(item.Get(), false);
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::HideAfter(int index) {
    if (index < 0) return;
    ForgetDead();
    lastIndex = std::min(index, Count()) - 1;
    if (index >= Count()) return;
    const std::vector<Engine::Ref<T>> spare(curList.begin() + index, curList.end());
    Changing changing(m_changing);
    for (const Engine::Ref<T>& item : spare) QvExtension::SetActive(item.Get(), false);
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::HideLastItem() {
    ForgetDead();
    if (lastIndex < 0 || lastIndex >= Count()) return;
    Engine::Ref<T> item = curList[lastIndex];
    --lastIndex;
    Changing changing(m_changing);
    QvExtension::SetActive(item.Get(), false);
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::HideItem(T* item) {
    Engine::Ref<T> ref(item);
    DespawnItem(item);
    Changing changing(m_changing);
    QvExtension::SetActive(ref.Get(), false);
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::DespawnItem(T* item) {
    ForgetDead();
    const int index = IndexOf(item);
    if (index < 0) {
        Engine::Debug::Log("回收失败 " + std::to_string(lastIndex) + " 不包含 ", item);
        return;
    }
    if (index > lastIndex) {
        Engine::Debug::Log("回收失败 " + std::to_string(index) + " - " + std::to_string(lastIndex), item);
        return;
    }
    Engine::Ref<T> ref = curList[index];
    curList.erase(curList.begin() + index);
    curList.push_back(ref);
    --lastIndex;
    item->transform()->SetAsLastSibling();
}

template <std::derived_from<Engine::Component> T>
T* ComponentPool<T>::GetLastItem() {
    ForgetDead();
    return curList.empty() ? nullptr : curList.back().Get();
}

template <std::derived_from<Engine::Component> T>
int ComponentPool<T>::IndexOf(const T* item) const {
    if (!item) return -1;
    for (int i = 0; i < Count(); ++i)
        if (curList[i].Get() == item) return i;
    return -1;
}

template <std::derived_from<Engine::Component> T>
std::vector<T*> ComponentPool<T>::GetActiveList() const {
    std::vector<T*> active;
    for (const Engine::Ref<T>& ref : curList)
        if (T* item = ref.Get(); item && item->sceneObject()->activeInHierarchy()) active.push_back(item);
    return active;
}

template <std::derived_from<Engine::Component> T>
T* ComponentPool<T>::GetRecentItem(const Engine::Vector3& worldPos) {
    ForgetDead();
    if (curList.empty()) return nullptr;
    T* best = curList[0].Get();
    float bestDistance = Engine::Vector3::Distance(best->transform()->position(), worldPos);
    for (int i = 1; i < Count(); ++i) {
        T* item = curList[i].Get();
        if (!item->sceneObject()->activeSelf()) break;
        const float distance = Engine::Vector3::Distance(item->transform()->position(), worldPos);
        if (distance < bestDistance) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::OnSetSource() {
    if (!useSource && item01) QvExtension::SetActive(item01.Get(), false);
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::ForgetDead() {
    for (int i = Count() - 1; i >= 0; --i) {
        if (curList[i]) continue;
        curList.erase(curList.begin() + i);
        if (i <= lastIndex) --lastIndex;
    }
}

template <std::derived_from<Engine::Component> T>
void ComponentPool<T>::LogError(const std::string& what) const {
    Engine::Debug::LogError("ComponentPool<" + T::StaticType().fullName + ">." + what, item01.Get());
}

}  // namespace QvTool
