#pragma once
// OnSelectedGroup: a composite control selected as one (a row with a button, two arrows or a
// slider). Click and submit go to btnClick; a move steers the slider (with the sound "commonOK"
// when its value changed) or, without one, clicks rightClick or leftClick with the sound. A press
// on any inner control selects the group. Main thread only.

#include "Engine/Core/Ref.h"
#include "QvTools/Common/Input/Selected/OnSelectedActiveObj.h"
#include "QvTools/Sound/Core/SoundReference.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace QvTool {

class OnSelectedGroup : public OnSelectedActiveObj {
    ENGINE_TYPE(OnSelectedGroup, "QvTool.OnSelectedGroup", OnSelectedActiveObj)
public:
    Engine::Ref<Engine::Button> btnClick;
    Engine::Ref<Engine::Button> leftClick;
    Engine::Ref<Engine::Button> rightClick;
    Engine::Ref<Engine::Slider> sldMover;
    SoundReference soundOnInput{"commonOK", false};

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnMove(Engine::AxisEventData& eventData) override;

    /// Fields "btnClick", "leftClick", "rightClick", "sldMover", "soundOnInput".
    static void Reflect(Engine::Reflector<OnSelectedGroup>& r);

protected:
    void OnCreate() override;
};

}  // namespace QvTool
