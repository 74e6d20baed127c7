#pragma once
// TapOpenPanelSingleLevel<TPanel, TLevel>: a level entry button for one level: `levelConfig`, or
// with `useRandomLevel` the random grid config's current copy. Main thread only.

#include "Engine/Core/Ref.h"
#include "QvSystem/Puzzle/PuzzleRandomGridConfig.h"
#include "QvSystem/Puzzle/TapOpenPanelBase.h"

namespace QvPuzzle {

template <class TPanel, class TLevel>
class TapOpenPanelSingleLevel : public TapOpenPanelBase<TPanel> {
public:
    bool useRandomLevel = false;
    Engine::Ref<TLevel> levelConfig;
    Engine::Ref<PuzzleRandomGridConfig<TLevel>> randomLevel;

    /// randomLevel's GetRandomLevel(false) with `useRandomLevel` (none without a config), else
    /// `levelConfig`.
    TLevel* GetLevel() {
        if (!useRandomLevel) return levelConfig.Get();
        if (!randomLevel) return nullptr;
        return Engine::Ref<TLevel>(randomLevel->GetRandomLevel(false)).Get();
    }

protected:
    template <class S>
    static void ReflectBase(Engine::Reflector<S>& r) {
        TapOpenPanelBase<TPanel>::ReflectBase(r);
        r.Field("useRandomLevel", &S::useRandomLevel)
            .Field("levelConfig", &S::levelConfig)
            .Field("randomLevel", &S::randomLevel);
    }
};

}  // namespace QvPuzzle
