/*
 * Keeps a list of method calls with absolute due times in game time, which RunDue works through
 * once per frame. Schedule appends, Cancel erases, and each entry holds its target by Ref, so an
 * entry whose target is gone can be recognised and swept out.
 */
#include "Engine/Time/Invokes.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

struct Pending {
    std::uint64_t id;
    Ref<Object> target;
    std::string method;
    double due;
    float repeatRate;
};

struct State {
    std::vector<Pending> pending;
    std::uint64_t nextId = 1;
};

State& S() {
    static State state;
    return state;
}

bool Matches(const Pending& p, const Object& target, const std::string& method) {
    // Index and generation must both agree, so an entry for another generation of the same slot
    // does not match.
    return p.target.slotIndex() == target.slotIndex() && p.target.slotGeneration() == target.slotGeneration() &&
           (method.empty() || p.method == method);
}

}  // namespace

void Invokes::Schedule(Object& target, const std::string& method, float delay, float repeatRate) {
    S().pending.push_back({S().nextId++, Ref<Object>(&target), method, Time::timeAsDouble + delay, repeatRate});
}

void Invokes::Cancel(const Object& target, const std::string& method) {
    std::erase_if(S().pending, [&](const Pending& p) { return Matches(p, target, method); });
}

bool Invokes::IsPending(const Object& target, const std::string& method) {
    for (const Pending& p : S().pending)
        if (Matches(p, target, method)) return true;
    return false;
}

std::size_t Invokes::PendingCount() { return S().pending.size(); }

void Invokes::RunDue() {
    // Calls scheduled or cancelled by the calls made here take effect on the list, not on this pass.
    std::vector<std::uint64_t> due;
    for (const Pending& p : S().pending)
        if (p.due <= Time::timeAsDouble) due.push_back(p.id);
    for (std::uint64_t id : due) {
        auto& list = S().pending;
        // Looked up afresh by id, since an earlier call may have changed the vector; a cancelled
        // id is simply not found.
        auto it = std::find_if(list.begin(), list.end(), [id](const Pending& p) { return p.id == id; });
        if (it == list.end()) continue;
        Ref<Object> target = it->target;
        std::string method = it->method;
        // Counted from the old due time, so lateness does not add up: due at 1.0 with rate 0.5 and
        // run at 1.1, the next is 1.5. Done before the call, so the method can cancel its own
        // repeat.
        if (it->repeatRate > 0) it->due += it->repeatRate;
        else list.erase(it);
        if (!target) continue;
        SafeCall([&] { InvokeMethod(*target, method); }, target.Get());
    }
    std::erase_if(S().pending, [](const Pending& p) { return !p.target; });
}

void Invokes::Reset() { S().pending.clear(); }

}  // namespace Engine
