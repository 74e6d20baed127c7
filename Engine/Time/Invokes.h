#pragma once
// Delayed calls of bindable methods by name (Behaviour::Invoke and its family).
//
// A call is due once the scaled game time has passed its delay, and runs at frame step 5. It is
// cancelled when its target is destroyed, never by disabling or deactivating it. Main thread only.

#include <cstddef>
#include <string>

namespace Engine {

class Object;

namespace Invokes {

/// Calls `method` on `target` after `delay` seconds and then, when `repeatRate` is above 0, every
/// `repeatRate` seconds. A missing method is logged when the call comes due (by the reflection).
void Schedule(Object& target, const std::string& method, float delay, float repeatRate = 0);
/// Cancels the target's pending calls of `method`, or all of them when `method` is empty.
void Cancel(const Object& target, const std::string& method = {});
bool IsPending(const Object& target, const std::string& method = {});
std::size_t PendingCount();

/// Frame step 5: makes the calls that are due.
void RunDue();
void Reset();

}  // namespace Invokes
}  // namespace Engine
