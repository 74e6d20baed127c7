#pragma once
// Event<Args...>: an ordered multicast of handlers, called in the order they were added.
//
//  - Add(fn) adds any callable and returns a token for Remove(token).
//  - Add(target, &T::Member) binds a member function; (target, member) is its identity for
//    Remove(target, &T::Member), which removes the most recently added equal handler, as a
//    multicast delegate does. A target that is an Object is held as a Ref: once it is destroyed
//    its handlers are skipped and dropped. Any other target is a raw pointer: remove the handler
//    before the target dies.
//  - Add(owner, fn) ties a callable to an Object in the same way (skipped once the owner is dead).
//  - Firing walks a snapshot taken when it starts: a handler added during firing is first called
//    by the next firing; a handler removed during firing is still called in this one if not yet
//    reached. A handler whose target died during firing is skipped. Each handler runs inside
//    SafeCall (its owner as the log context), so one that throws is logged and the rest still run.
//    A handler may destroy the event itself.
//  - Add, Remove, Clear and firing may be called from any thread; handlers run on the firing
//    thread. Events with Object targets should fire on the main thread, where objects die.
//
// Static events are `static inline` members of their classes.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// Identifies one added handler; 0 is never handed out. Unique across all events of the run.
using EventToken = std::uint64_t;

namespace EventDetail {
inline std::atomic<EventToken> nextToken{1};
}

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// A copy holds the same handlers under the same tokens.
    Event(const Event& other) : m_shared(std::make_shared<Shared>()) { m_shared->list = other.CopyList(); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            auto list = other.CopyList();
            std::lock_guard lock(m_shared->lock);
            m_shared->list = std::move(list);
        }
        return *this;
    }

    /// Appends `fn`; an empty function is not added and gives token 0.
    EventToken Add(Handler fn) { return Append(Entry{0, std::move(fn), {}, nullptr, nullptr, {}}); }

    /// Appends `fn`, skipped and dropped once `owner` is destroyed. A null owner adds it unowned.
    EventToken Add(const Object* owner, Handler fn) {
        return Append(Entry{0, std::move(fn), Ref<Object>(const_cast<Object*>(owner)), nullptr, nullptr, {}});
    }

    /// Appends `target->*member`. A null target is not added and gives token 0.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, Args...>
    EventToken Add(T* target, M member) {
        if (!target) return 0;
        Entry entry{0, [target, member](Args... args) { (target->*member)(std::forward<Args>(args)...); }, {}, target, &typeid(M), {}};
        StoreMember(entry, member);
        if constexpr (std::is_base_of_v<Object, T>) entry.owner = Ref<Object>(static_cast<Object*>(target));
        return Append(std::move(entry));
    }

    /// Removes the handler with this token; false when there is none.
    bool Remove(EventToken token) {
        return Erase([token](const List& list) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].token == token) return static_cast<std::ptrdiff_t>(i);
            return std::ptrdiff_t{-1};
        });
    }

    /// Removes the most recently added handler bound to (target, member); false when there is none.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(const T* target, M member) {
        const void* identity = static_cast<const void*>(target);
        return Erase([identity, member](const List& list) {
            for (std::size_t i = list.size(); i-- > 0;)
                if (list[i].target == identity && SameMember(list[i], member)) return static_cast<std::ptrdiff_t>(i);
            return std::ptrdiff_t{-1};
        });
    }

    void Clear() {
        std::lock_guard lock(m_shared->lock);
        m_shared->list.reset();
    }

    /// Handlers a firing would call now (those of destroyed targets are not counted).
    std::size_t Count() const {
        std::lock_guard lock(m_shared->lock);
        if (!m_shared->list) return 0;
        std::size_t count = 0;
        for (const Entry& entry : *m_shared->list)
            if (Alive(entry)) ++count;
        return count;
    }
    bool empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        // The local copy keeps the handler list alive even when a handler destroys this event.
        std::shared_ptr<Shared> shared = m_shared;
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(shared->lock);
            snapshot = shared->list;
        }
        if (!snapshot) return;
        bool sawDead = false;
        for (const Entry& entry : *snapshot) {
            const Object* context = entry.owner.Get();
            if (!entry.owner.IsEmpty() && !context) {
                sawDead = true;
                continue;
            }
            SafeCall([&] { entry.call(args...); }, context);
        }
        if (sawDead) DropDead(*shared);
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    EventToken operator+=(Handler fn) { return Add(std::move(fn)); }
    bool operator-=(EventToken token) { return Remove(token); }

private:
    static constexpr std::size_t kMemberSize = 2 * sizeof(void*);

    struct Entry {
        EventToken token;
        Handler call;
        Ref<Object> owner;                      // empty when nothing's death ends the handler
        const void* target;                     // identity for Remove(target, member)
        const std::type_info* memberType;
        std::array<unsigned char, kMemberSize> member;
    };
    using List = std::vector<Entry>;

    struct Shared {
        std::mutex lock;
        std::shared_ptr<List> list;  // shared with running firings; copied before a change then
    };

    template <class M>
    static void StoreMember(Entry& entry, M member) {
        static_assert(sizeof(M) <= kMemberSize, "member function pointer larger than expected");
        std::memcpy(entry.member.data(), &member, sizeof(M));
    }

    template <class M>
    static bool SameMember(const Entry& entry, M member) {
        if (!entry.memberType || *entry.memberType != typeid(M)) return false;
        M stored;
        std::memcpy(&stored, entry.member.data(), sizeof(M));
        return stored == member;
    }

    static bool Alive(const Entry& entry) { return entry.owner.IsEmpty() || entry.owner; }

    // The list to change, copied first when a firing still walks it. Call with the lock held.
    static List& Writable(Shared& shared) {
        if (!shared.list) shared.list = std::make_shared<List>();
        else if (shared.list.use_count() > 1) shared.list = std::make_shared<List>(*shared.list);
        return *shared.list;
    }

    EventToken Append(Entry entry) {
        if (!entry.call) return 0;
        const EventToken token = EventDetail::nextToken.fetch_add(1, std::memory_order_relaxed);
        entry.token = token;
        std::lock_guard lock(m_shared->lock);
        Writable(*m_shared).push_back(std::move(entry));
        return token;
    }

    template <class Find>
    bool Erase(Find find) {
        std::lock_guard lock(m_shared->lock);
        if (!m_shared->list) return false;
        std::ptrdiff_t index = find(*m_shared->list);
        if (index < 0) return false;
        List& list = Writable(*m_shared);
        list.erase(list.begin() + index);
        return true;
    }

    static void DropDead(Shared& shared) {
        std::lock_guard lock(shared.lock);
        if (!shared.list) return;
        List& list = Writable(shared);
        std::erase_if(list, [](const Entry& entry) { return !Alive(entry); });
    }

    std::shared_ptr<List> CopyList() const {
        std::lock_guard lock(m_shared->lock);
        return m_shared->list ? std::make_shared<List>(*m_shared->list) : nullptr;
    }

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

}  // namespace Engine
