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
        return FindCachedScript();
    }
    void SetCachedScript(TComponent* script) { mScript = Engine::Ref<TComponent>(script); }

    void FindScript() {
        TComponent* found = this->template GetComponent<TComponent>();
        if (!found) found = this->template GetComponentInChildren<TComponent>(true);
        mScript = Engine::Ref<TComponent>(found);
    }

protected:
    QvTweener1() = default;

private:
    /// cachedScript's search, out of line so that the check of every step stays small.
    [[gnu::noinline]] TComponent* FindCachedScript() {
        FindScript();
        TComponent* script = mScript.Get();
        if (!script) {
            this->SetEnabled(false);
            Engine::Debug::Log("script <" + TComponent::StaticType().fullName + "> is null! ");
        }
        return script;
    }
};

}  // namespace QvTool
