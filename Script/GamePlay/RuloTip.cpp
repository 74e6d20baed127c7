/*
 * Places the number bubble on a target view and hides it again, with curStateIsShow keeping a
 * repeated Hide from replaying.
 */
#include "Script/GamePlay/RuloTip.h"

#include <string>

#include "Script/GamePlay/RuloItem.h"

namespace Rulo {

void RuloTip::Show(RuloItem* target) {
    if (!target || !target->curElement) return;
    const int number = target->curElement->Number();
    // A free cell with markNumber 3 shows 3; a cell holding 4 shows 4 whatever its mark.
    if (txtNumber) txtNumber->SetText(std::to_string(number == 0 ? target->markNumber : number));
    Play("Show");
    curStateIsShow = true;
    transform()->SetPosition(target->transform()->position());
}

void RuloTip::Hide() {
    if (curStateIsShow) Play("Hide");
    curStateIsShow = false;
}

void RuloTip::Play(const char* name) {
    if (animator && animator->sceneObject()->activeInHierarchy()) animator->Play(name, 0, 0.0f);
}

void RuloTip::Reflect(Engine::Reflector<RuloTip>& r) {
    r.Field("animator", &RuloTip::animator).Field("txtNumber", &RuloTip::txtNumber);
}

}  // namespace Rulo
