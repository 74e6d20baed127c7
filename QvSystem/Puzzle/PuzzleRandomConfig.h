#pragma once
// Random level variants: a config asset holds template levels and hands out a copy of one of them;
// the grid form also mirrors or turns the copy by a weighted transform table.
//
//   RandomLevelType     the transforms (numbers as stored in data)
//   PuzzleRandomData    one row of the transform table: {"randomType", "weight"}
//   PuzzleRandomConfig  the base of the configs, with its TableRandom (field form {"Rows": [...]})
// The generic configs are PuzzleRandomConfig1<T> and PuzzleRandomGridConfig<T>. Draws use the shared
// Engine::Random. Main thread only.

#include <memory>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace QvPuzzle {

class SObj_BaseGrid;

enum class RandomLevelType : int {
    None = 0,
    HorRandomFlip = 1,         ///< columns mirrored
    VerRandomFlip = 2,         ///< rows mirrored
    FlipAll_RotateRevers = 3,  ///< both mirrored: a half turn
    ClockwiseRotate = 4,
    AnticlockwiseRotate = 5,
};

struct PuzzleRandomData {
    RandomLevelType randomType = RandomLevelType::None;
    /// The row's share of the draw; the editor offers 0 to 100, weights need not add up to 100.
    float weight = 0.0f;

    /// Applies the row's transform through the grid's own virtual operations; None, any other value
    /// and a null grid do nothing.
    void Apply(SObj_BaseGrid* grid) const;

    /// Fields "randomType" (number or name), "weight".
    static void Reflect(Engine::Reflector<PuzzleRandomData>& r);
};

class PuzzleRandomConfig : public Engine::Asset {
    ENGINE_TYPE(PuzzleRandomConfig, "QvPuzzle.PuzzleRandomConfig", Engine::Asset)
public:
    /// The transform table. `ApplyIndex` is the row drawn last, -1 before the first draw; it is a
    /// run-time value, neither stored nor copied.
    class TableRandom : public QvTool::DataTable<PuzzleRandomData> {
    public:
        int ApplyIndex = -1;

        /// Draws one row by weight (QvTools::Odds: a row's chance is its weight over the sum; row 0
        /// when no weight is positive), stores its index in ApplyIndex and applies it to `level`. A
        /// table without rows draws nothing and leaves ApplyIndex as it was.
        void ApplyRandom(SObj_BaseGrid* level);
    };

    /// The current copy; nullptr in this class.
    virtual Engine::Asset* GetCurlevelInstance() const { return nullptr; }
    /// The transform table; nullptr in this class.
    virtual TableRandom* GetTableRandom() { return nullptr; }

protected:
    PuzzleRandomConfig() = default;

    /// An independent copy of `level`: a new instance of its registered type with every reflected
    /// field copied (cells included) and its name. nullptr and an error line naming the level when its
    /// type is not registered or cannot be created.
    static std::unique_ptr<Engine::Asset> CloneLevel(const Engine::Asset& level);
};

}  // namespace QvPuzzle

ENGINE_ENUM_NAMES(QvPuzzle::RandomLevelType, None, HorRandomFlip, VerRandomFlip, FlipAll_RotateRevers, ClockwiseRotate,
                  AnticlockwiseRotate)
