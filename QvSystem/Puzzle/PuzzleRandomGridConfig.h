#pragma once
// PuzzleRandomGridConfig<T>: a random config over grid levels (T derives from SObj_BaseGrid). A new
// copy comes from a template drawn uniformly, repeats allowed (LastIndex is not used), and then gets
// one transform drawn by weight from "tableRandom" ({"Rows": [{"randomType": ..., "weight": ...}]});
// without rows the copy stays as cloned. `curInstanceInfo` is kept for data and read by nothing.
// Main thread only.

#include <string>
#include <type_traits>

#include "QvSystem/Puzzle/PuzzleRandomConfig1.h"
#include "QvSystem/Puzzle/SObj_BaseGrid.h"

namespace QvPuzzle {

template <class T>
class PuzzleRandomGridConfig : public PuzzleRandomConfig1<T> {
    static_assert(std::is_base_of_v<SObj_BaseGrid, T>, "grid configs hold grid levels");

public:
    PuzzleRandomConfig::TableRandom tableRandom;
    std::string curInstanceInfo;

    /// The transform table; nullptr when it has no rows.
    PuzzleRandomConfig::TableRandom* GetTableRandom() override { return tableRandom ? &tableRandom : nullptr; }

    T* GetRandomLevel(bool forceRandom) override {
        if (!forceRandom && this->curLevelInstance) return this->curLevelInstance.get();
        Engine::Ref<T> picked = QvTool::QvExtension::GetRandom(this->randomLevels);
        return this->MakeInstance(picked, [this](T& copy) {
            if (tableRandom) tableRandom.ApplyRandom(&copy);
        });
    }

    /// Fields "randomLevels", "tableRandom", "curInstanceInfo".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        PuzzleRandomConfig1<T>::Reflect(r);
        r.Field("tableRandom", &PuzzleRandomGridConfig::tableRandom).Field("curInstanceInfo", &PuzzleRandomGridConfig::curInstanceInfo);
    }
};

}  // namespace QvPuzzle
