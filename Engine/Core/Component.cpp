/*
 * Forwards transform, name and tag queries to the owning object, which must already be set.
 */
#include "Engine/Core/Component.h"

namespace Engine {

Transform* Component::transform() const { return m_sceneObject->transform(); }

const std::string& Component::name() const { return m_sceneObject->name; }

bool Component::CompareTag(std::string_view tag) const { return m_sceneObject->CompareTag(tag); }

}  // namespace Engine
