/*
 * Finds the rectangle transform by a cast and delivers hierarchy notices to an object's
 * components.
 */
#include "Engine/UI/UIBehaviour.h"

#include <vector>

#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// References are gathered before the first hook runs, since a hook may destroy or disable later
// components; both are checked again just before each call.
void UIBehaviour::Notify(const SceneObject& object, void (UIBehaviour::*hook)()) {
    std::vector<Ref<UIBehaviour>> targets;
    for (UIBehaviour* behaviour : object.GetComponents<UIBehaviour>()) targets.emplace_back(behaviour);
    for (const Ref<UIBehaviour>& target : targets) {
        UIBehaviour* behaviour = target.Get();
        if (behaviour && behaviour->IsActive()) SafeCall([behaviour, hook] { (behaviour->*hook)(); }, behaviour);
    }
}

}  // namespace Engine
