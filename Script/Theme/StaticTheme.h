#pragma once
// StaticTheme: the built-in table of the game's 17 colour themes, "CM_1" to "CM_17" in that order
// (theme index i is "CM_" + (i + 1)), each with 16 colour columns of six hex digits rrggbb and the
// sprite name of its bomb tile (`bombBgColor`, no colour). It fills itself on first use; the row
// views are built once with it and live for the run. Any thread, like every static table.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "QvTools/Excel/StaticJson.h"

namespace Rulo {

class ModelTheme;

class StaticTheme : public QvTool::StaticJson<StaticTheme> {
public:
    static constexpr std::string_view fullName = "Rulo.StaticTheme";

    /// Row view by theme id.
    std::map<std::string, std::shared_ptr<ModelTheme>> dictModel;

    void ReadData() override;
    void Init() override;

    /// The row view of `id`; nullptr for an unknown id.
    static ModelTheme* GetModel(const std::string& id);
};

}  // namespace Rulo
