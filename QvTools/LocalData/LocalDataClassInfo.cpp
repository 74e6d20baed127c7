/*
 * Writes one prepared record text into the current save slot and lists the record's two fields for
 * serialisation.
 */
#include "QvTools/LocalData/LocalDataClassInfo.h"

#include "QvTools/LocalData/LocalTools.h"

namespace QvTool {

void LocalDataClassInfo::OverrideToDefault() const { LocalTools::SetLocalData(className, jsonText); }

void LocalDataClassInfo::Reflect(Engine::Reflector<LocalDataClassInfo>& r) {
    r.Field("className", &LocalDataClassInfo::className).Field("jsonText", &LocalDataClassInfo::jsonText);
}

}  // namespace QvTool
