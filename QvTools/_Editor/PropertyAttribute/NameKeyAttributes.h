#pragma once
// Inspector attributes of string fields that hold a registry name: a find name, a group name, a
// sprite-renderer group name, a pool name. Tools may offer the names in use; at run time they do
// nothing.

#include "Engine/Core/ReflectionInfo.h"

namespace QvTool {

struct QvObjAttribute : Engine::FieldAttribute {};

struct QvGroupAttribute : Engine::FieldAttribute {
    /// Offer the names in a short pop-up list.
    bool IsEasyPopup = false;
    explicit QvGroupAttribute(bool easyPopup = false) : IsEasyPopup(easyPopup) {}
};

struct QvGroupSpriteRendererAttribute : QvGroupAttribute {
    using QvGroupAttribute::QvGroupAttribute;
};

struct PoolKeyAttribute : Engine::FieldAttribute {};

}  // namespace QvTool
