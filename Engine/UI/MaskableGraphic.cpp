/*
 * Lists `maskable` as the field this class adds to reflection.
 */
#include "Engine/UI/MaskableGraphic.h"

namespace Engine {

void MaskableGraphic::Reflect(Reflector<MaskableGraphic>& r) { r.Field("maskable", &MaskableGraphic::maskable); }

}  // namespace Engine
