#pragma once
// QvGroupSpriteRenderer: a group member that stands for a sprite renderer, with one remembered
// alpha per group name, so that members enabled after a group fade can take the group's current
// transparency (QvGroupSpriteRenderer_GetAlpha). Remembered alphas live for the whole run,
// independent of the members. Main thread only.

#include <string>
#include <unordered_map>

#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/Tools/FindObj/QvGlobalGroup.h"

namespace QvTool {

class QvGroupSpriteRenderer : public QvGlobalGroup<QvGroupSpriteRenderer> {
    ENGINE_TYPE(QvGroupSpriteRenderer, "QvTool.QvGroupSpriteRenderer", QvGlobalGroup<QvGroupSpriteRenderer>)
public:
    /// Group name -> remembered alpha.
    static inline std::unordered_map<std::string, float> DictAlpha;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    /// The sprite renderer's object when it is set, else its own.
    Engine::SceneObject* GetSceneObject() override;

    /// When `spriteRenderer` is not set: the first sprite renderer on its object or its children.
    void Refresh();
    /// Searches again, set or not (an editor button).
    void E_Refresh();
    /// The renderer's alpha becomes `a`; nothing without a renderer.
    void SetAlpha(float a);

    /// Stores `a` as the group's remembered alpha.
    static void RecordAlpha(const std::string& groupName, float a);
    /// The remembered alpha, else `defaultAlpha`.
    static float GetAlpha(const std::string& groupName, float defaultAlpha);
    /// Records `a`, then sets it on every member of the group (the info line "Don't find group list
    /// the name is <name>" when there is no group; a warning for a dead member).
    static void SetAlpha(const std::string& groupName, float a);

    /// Fields "groupName", "spriteRenderer".
    static void Reflect(Engine::Reflector<QvGroupSpriteRenderer>& r);
};

}  // namespace QvTool
