/*
 * Shows or hides a grid position's tile and plays its states; a request made while the animator's
 * object is inactive is dropped, not queued.
 */
#include "Script/GamePlay/RuloTile.h"

namespace Rulo {

void RuloTile::Refresh(RuloElement* element) {
    m_element = element;
    // A null element hides the tile just as a hole does.
    if (goParent) goParent->SetActive(element && !element->IsInvalid());
}

void RuloTile::SetNextInfo(int num) {
    if (imgNextInfo) imgNextInfo->SetEnabled(num > 0);
}

void RuloTile::SetShowOrHide(bool isShow) { PlayAnim(isShow ? "show" : "default"); }

void RuloTile::PlayAnim(std::string_view name) {
    if (animator && animator->sceneObject()->activeInHierarchy()) animator->Play(name, 0, 0.0f);
}

void RuloTile::ForceShow() {
    // Activated first, since PlayAnim ignores an inactive animator.
    if (goParent) goParent->SetActive(true);
    PlayAnim("emerge");
}

void RuloTile::Reflect(Engine::Reflector<RuloTile>& r) {
    r.Field("goParent", &RuloTile::goParent)
        .Field("animator", &RuloTile::animator)
        .Field("imgNextInfo", &RuloTile::imgNextInfo);
}

}  // namespace Rulo
