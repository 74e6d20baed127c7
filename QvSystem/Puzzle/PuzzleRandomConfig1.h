#pragma once
// PuzzleRandomConfig1<T>: a random config over template levels of type T (an Engine::Asset class
// registered with the type registry). Field "randomLevels": [{"asset": "Levels/A"}, ...].
//
// GetRandomLevel hands out the current copy, making a new one on the first request and on every
// forced one. A new copy comes from a template drawn uniformly, never the template drawn last time
// when there are at least two; the template itself stays untouched. The config owns its copy: a
// forced request destroys the previous one, so keep copies as Engine::Ref (they test false then).
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "QvSystem/Puzzle/PuzzleRandomConfig.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

namespace QvPuzzle {

template <class T>
class PuzzleRandomConfig1 : public PuzzleRandomConfig {
public:
    std::vector<Engine::Ref<T>> randomLevels;
    /// The current copy; null until the first request.
    std::unique_ptr<T> curLevelInstance;

    /// The template index drawn last; -1 before the first draw.
    int LastIndex() const { return mLastIndex; }

    Engine::Asset* GetCurlevelInstance() const override { return curLevelInstance.get(); }

    /// The current copy, made first when `forceRandom` is set or there is none. nullptr, with an error
    /// line naming the config, when a copy is needed and there is no live template (the current copy
    /// is then kept) or the template cannot be copied.
    virtual T* GetRandomLevel(bool forceRandom) {
        if (!forceRandom && curLevelInstance) return curLevelInstance.get();
        Engine::Ref<T> picked = QvTool::QvExtension::GetRandom(randomLevels, mLastIndex);
        return MakeInstance(picked);
    }

    /// Hook: a new copy was made.
    virtual void OnCreateInscanceLevel(T* level) { (void)level; }

    /// Field "randomLevels"; derived configs list theirs after calling it.
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("randomLevels", &PuzzleRandomConfig1::randomLevels);
    }

protected:
    PuzzleRandomConfig1() = default;

    /// Copies `picked` into curLevelInstance; `transform` runs on the copy before the hook.
    template <class F>
    T* MakeInstance(const Engine::Ref<T>& picked, F&& transform) {
        if (!picked) {
            Engine::Debug::LogError("PuzzleRandomConfig '" + name + "': no template level to copy", this);
            return nullptr;
        }
        std::unique_ptr<Engine::Asset> copy = CloneLevel(*picked.Get());
        T* typed = dynamic_cast<T*>(copy.get());
        if (!typed) return nullptr;
        copy.release();
        curLevelInstance.reset(typed);
        transform(*typed);
        OnCreateInscanceLevel(typed);
        return typed;
    }
    T* MakeInstance(const Engine::Ref<T>& picked) {
        return MakeInstance(picked, [](T&) {});
    }

    int mLastIndex = -1;
};

}  // namespace QvPuzzle
