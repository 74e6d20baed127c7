/*
 * Fills the row's texts, skipping one that is not assigned, and raises onRefresh last, so
 * listeners find the new texts in place.
 */
#include "Script/GamePlay/Display/RuloMergeInfo.h"

#include <string>

namespace Rulo {

void RuloMergeInfo::Refresh(int num, int mergeInfo) {
    if (txtNum) txtNum->SetText(std::to_string(num));
    if (txtMerge) txtMerge->SetText(std::to_string(mergeInfo));
    onRefresh.Invoke(num);
}

void RuloMergeInfo::Reflect(Engine::Reflector<RuloMergeInfo>& r) {
    r.Field("txtNum", &RuloMergeInfo::txtNum)
        .Field("txtMerge", &RuloMergeInfo::txtMerge)
        .Field("onRefresh", &RuloMergeInfo::onRefresh);
}

}  // namespace Rulo
