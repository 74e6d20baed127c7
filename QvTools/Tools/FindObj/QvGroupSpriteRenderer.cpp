/*
 * Lets group members stand for a sprite renderer and sets the alpha of a whole group at once. The
 * static SetAlpha records the value in DictAlpha, then calls each live member's own SetAlpha,
 * which does nothing without a renderer. DictAlpha is separate from the member lists, so GetAlpha
 * can answer for a name that has no list.
 */
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Extension/QvExtensionFade.h"

namespace QvTool {

Engine::SceneObject* QvGroupSpriteRenderer::GetSceneObject() {
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) return renderer->sceneObject();
    return sceneObject();
}

void QvGroupSpriteRenderer::Refresh() {
    if (!spriteRenderer) E_Refresh();
}

void QvGroupSpriteRenderer::E_Refresh() { spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true); }

void QvGroupSpriteRenderer::SetAlpha(float a) {
    if (spriteRenderer) QvExtension::SetAlpha(spriteRenderer, a);
}

void QvGroupSpriteRenderer::RecordAlpha(const std::string& groupName, float a) { DictAlpha[groupName] = a; }

float QvGroupSpriteRenderer::GetAlpha(const std::string& groupName, float defaultAlpha) {
    auto found = DictAlpha.find(groupName);
    return found == DictAlpha.end() ? defaultAlpha : found->second;
}

void QvGroupSpriteRenderer::SetAlpha(const std::string& groupName, float a) {
    // Recorded before the lookup, so the value is kept even when there is no group list and the
    // function returns early.
    RecordAlpha(groupName, a);
    const Members* members = Find(groupName);
    if (!members) {
        Engine::Debug::Log("Don't find group list the name is " + groupName);
        return;
    }
    // Find returns the live list; looping over a copy keeps the indices steady if members join or
    // leave meanwhile.
    const Members held = *members;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (QvGroupSpriteRenderer* member = held[i].Get()) member->SetAlpha(a);
        else Engine::Debug::LogWarning("Sprite Renderer is null  index is " + std::to_string(i) + " groupName is " + groupName);
    }
}

void QvGroupSpriteRenderer::Reflect(Engine::Reflector<QvGroupSpriteRenderer>& r) {
    QvGlobalGroup::Reflect(r);
    r.Field("spriteRenderer", &QvGroupSpriteRenderer::spriteRenderer);
}

}  // namespace QvTool
