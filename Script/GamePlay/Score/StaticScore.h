#pragma once
// StaticScore: the score table of merges, built into the code. Rows "1" to "25" are the merged
// number, columns "count2" to "count16" the size of the group; the cell of number n and size c holds
// n x c. A group larger than the table scores by the same rule, n x c. One row view (ModelScore) per
// row, kept in `dictModel`. Built once on first use; read from any thread afterwards.

#include <memory>
#include <string>
#include <string_view>

#include "QvTools/Common/DataStructure/OrderedMap.h"
#include "QvTools/Excel/StaticJson.h"

namespace Rulo {

class ModelScore;

class StaticScore : public QvTool::StaticJson<StaticScore> {
public:
    static constexpr std::string_view fullName = "Rulo.StaticScore";
    static constexpr int MaxNumber = 25;
    static constexpr int MinCount = 2;
    static constexpr int MaxCount = 16;

    /// Template id to its row view.
    QvTool::OrderedMap<std::string, std::unique_ptr<ModelScore>> dictModel;

    StaticScore();
    ~StaticScore() override;

    /// The score of a merged group of `count` pieces showing `num`: the table's cell, or num x count
    /// for a group larger than the table. A number that is no row logs "取到了意料之后的数值<num>"
    /// and gives 0; a count below 2 (no group) logs and gives 0.
    static int GetScore(int num, int count);
    /// The row view of a template id; nullptr when the id is no row.
    static ModelScore* GetModel(const std::string& templateId);

    using _StaticJson::ReadData;
    /// Fills the table from the rule n x c instead of a resource.
    void ReadData() override;
    void Init() override;
};

}  // namespace Rulo
