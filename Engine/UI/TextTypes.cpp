/*
 * Registers the font and text types and has Resources load ".ttf" files through Font::Load.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Text.h"

namespace Engine {

void RegisterTextTypes() {
    TypeRegistry::Register<Font>();
    TypeRegistry::Register<Text>();
    Resources::AddLoader(".ttf", &Font::Load);
}

}  // namespace Engine
