/*
 * Makes a separate copy of a template level and changes a grid level in place by one transform
 * drawn by weight. A grid config calls CloneLevel first and ApplyRandom on the result, so the
 * flips and turns never reach the template. Both steps work through run-time types: the copy is
 * built from the level's registered type, and the transform goes through the grid's virtual
 * operations.
 */
#include "QvSystem/Puzzle/PuzzleRandomConfig.h"

#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/ReflectionInfo.h"
#include "QvSystem/Puzzle/SObj_BaseGrid.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvPuzzle {

void PuzzleRandomData::Apply(SObj_BaseGrid* grid) const {
    if (!grid) return;
    switch (randomType) {
        // FlipMap takes the row flag first, so mirroring the columns sets the second one.
        case RandomLevelType::HorRandomFlip: grid->FlipMap(false, true); break;
        case RandomLevelType::VerRandomFlip: grid->FlipMap(true, false); break;
        case RandomLevelType::FlipAll_RotateRevers: grid->FlipMap(true, true); break;
        case RandomLevelType::ClockwiseRotate: grid->RotateClockwise(); break;
        case RandomLevelType::AnticlockwiseRotate: grid->RotateAntiClockwise(); break;
        default: break;
    }
}

void PuzzleRandomData::Reflect(Engine::Reflector<PuzzleRandomData>& r) {
    r.Field("randomType", &PuzzleRandomData::randomType).Field("weight", &PuzzleRandomData::weight);
}

void PuzzleRandomConfig::TableRandom::ApplyRandom(SObj_BaseGrid* level) {
    if (Count() == 0) return;
    std::vector<float> weights;
    weights.reserve(Rows->size());
    for (const PuzzleRandomData& data : *Rows) weights.push_back(data.weight);
    // The weights were pushed in row order, so the drawn index is also the row index. With weights
    // 1 and 3, row 1 comes up three times in four.
    ApplyIndex = QvTools::Odds(weights);
    (*Rows)[static_cast<std::size_t>(ApplyIndex)].Apply(level);
}

std::unique_ptr<Engine::Asset> PuzzleRandomConfig::CloneLevel(const Engine::Asset& level) {
    const Engine::TypeInfo& type = level.GetType();
    if (!type.create || !type.reflection) {
        Engine::Debug::LogError("PuzzleRandomConfig: cannot copy level '" + level.name + "': its type " + type.fullName +
                                    " is not registered or cannot be created",
                                &level);
        return nullptr;
    }
    std::unique_ptr<Engine::Object> made(type.create());
    // `made` keeps ownership until the cast has succeeded, so the early return below still
    // destroys an object of the wrong type.
    auto* asset = dynamic_cast<Engine::Asset*>(made.get());
    if (!asset) {
        Engine::Debug::LogError("PuzzleRandomConfig: cannot copy level '" + level.name + "': " + type.fullName + " is not an asset",
                                &level);
        return nullptr;
    }
    made.release();
    std::unique_ptr<Engine::Asset> copy(asset);
    Engine::CopyFields(level, *copy, Engine::RefRemap{});
    copy->name = level.name;
    return copy;
}

}  // namespace QvPuzzle
