#pragma once
// QvTweener1<TComponent>: a tweener bound to a target component, found lazily.
//
// cachedScript() gives `mScript` when it lives; otherwise it looks once more (FindScript: the first
// TComponent on this object or its children, the object's own first) and, when there is still
// none, disables the tweener and writes the info line "script <full name> is null! ". Main thread only.

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tween/Core/QvTweener.h"

namespace QvTool {

template <class TComponent>
class QvTweener1 : public QvTweener {
public:
    Engine::Ref<TComponent> mScript;

    TComponent* cachedScript() {
        if (TComponent* script = mScript.Get()) return script;
        FindScript();
        TComponent* script = mScript.Get();
        if (!script) {
            SetEnabled(false);
            Engine::Debug::Log("script <" + TComponent::StaticType().fullName + "> is null! ");
        }
        return script;
    }
    void SetCachedScript(TComponent* script) { mScript = Engine::Ref<TComponent>(script); }

    void FindScript() {
        TComponent* found = this->template GetComponent<TComponent>();
        if (!found) found = this->template GetComponentInChildren<TComponent>(true);
        mScript = Engine::Ref<TComponent>(found);
    }

protected:
    QvTweener1() = default;
};

}  // namespace QvTool
