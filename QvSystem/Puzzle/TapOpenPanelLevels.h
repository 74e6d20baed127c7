#pragma once
// TapOpenPanelLevels<TPanel, TLevel>: a level entry button that hands its panel a list of grid
// levels: `levels` as authored, or with `useRandomLevel` one level per random config of
// `randomLevels`, each the config's current copy (made on first use and kept). A derived class
// starts the panel in OnClickOpenPanel, typically with curPanel->BeginGame(GetLevels(), ...).
// Main thread only.

#include <vector>

#include "Engine/Core/Ref.h"
#include "QvSystem/Puzzle/PuzzleRandomConfig1.h"
#include "QvSystem/Puzzle/TapOpenPanelBase.h"

namespace QvPuzzle {

template <class TPanel, class TLevel>
class TapOpenPanelLevels : public TapOpenPanelBase<TPanel> {
public:
    bool useRandomLevel = false;
    std::vector<Engine::Ref<TLevel>> levels;
    std::vector<Engine::Ref<PuzzleRandomConfig1<TLevel>>> randomLevels;
    /// Kept for scenes; nothing reads it.
    Engine::Ref<TLevel> CurLevel;

    /// `levels`, or with `useRandomLevel` each config's GetRandomLevel(false) in order (a missing
    /// config, or one that gives none, is left out).
    virtual std::vector<Engine::Ref<TLevel>> GetLevels() {
        if (!useRandomLevel) return levels;
        std::vector<Engine::Ref<TLevel>> list;
        list.reserve(randomLevels.size());
        for (const auto& config : randomLevels) {
            if (!config) continue;
            Engine::Ref<TLevel> level(config->GetRandomLevel(false));
            if (level) list.push_back(level);
        }
        return list;
    }
    /// The length of `randomLevels` with `useRandomLevel`, else of `levels`.
    int LevelCount() const { return static_cast<int>(useRandomLevel ? randomLevels.size() : levels.size()); }

protected:
    template <class S>
    static void ReflectBase(Engine::Reflector<S>& r) {
        TapOpenPanelBase<TPanel>::ReflectBase(r);
        r.Field("useRandomLevel", &S::useRandomLevel)
            .Field("levels", &S::levels)
            .Field("randomLevels", &S::randomLevels)
            .Field("CurLevel", &S::CurLevel);
    }
};

}  // namespace QvPuzzle
