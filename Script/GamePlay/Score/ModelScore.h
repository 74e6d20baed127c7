#pragma once
// ModelScore: the view of one row of StaticScore: the scores of one merged number by group size.

#include <string>

#include "QvTools/Excel/ModelBase.h"
#include "Script/GamePlay/Score/StaticScore.h"

namespace Rulo {

class ModelScore : public QvTool::ModelBase<StaticScore> {
public:
    explicit ModelScore(const std::string& templateId) { SetTemplateID(templateId); }

    /// The row id as a number.
    int Num();
    /// The score of a group of `count` (2 to 16); -1 with the table's warning outside.
    int Count(int count) { return GetInt("count" + std::to_string(count)); }
    int Count2() { return Count(2); }
    int Count3() { return Count(3); }
    int Count4() { return Count(4); }
    int Count5() { return Count(5); }
    int Count6() { return Count(6); }
    int Count7() { return Count(7); }
    int Count8() { return Count(8); }
    int Count9() { return Count(9); }
    int Count10() { return Count(10); }
    int Count11() { return Count(11); }
    int Count12() { return Count(12); }
    int Count13() { return Count(13); }
    int Count14() { return Count(14); }
    int Count15() { return Count(15); }
    int Count16() { return Count(16); }
};

}  // namespace Rulo
