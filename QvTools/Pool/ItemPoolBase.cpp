/*
 * Stores the flag before calling OnSetSource, because ComponentPool's override reads it.
 */
#include "QvTools/Pool/ItemPoolBase.h"

namespace QvTool {

void ItemPoolBase::SetUseSource(bool value) {
    useSource = value;
    OnSetSource();
}

}  // namespace QvTool
