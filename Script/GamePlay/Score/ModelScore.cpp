/*
 * Reads the row id as an integer, giving 0 when parsing fails.
 */
#include "Script/GamePlay/Score/ModelScore.h"

#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace Rulo {

int ModelScore::Num() { return QvTool::InvariantNumber::ParseInt32(templateID()).value_or(0); }

}  // namespace Rulo
