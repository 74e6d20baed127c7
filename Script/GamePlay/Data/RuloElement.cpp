/*
 * Holds the cell's rules for reading, hitting and storing itself. The accessors ask the
 * application whether it is playing and pick the triple from that, so the same call edits the
 * design in the editor and the board in a game. Init bridges the two by copying design to run
 * time. OnHit and the writing half of the text pair use the run-time fields directly, while
 * E_GetInfo reads only the design.
 */
#include "Script/GamePlay/Data/RuloElement.h"

#include <optional>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace Rulo {

namespace {
bool Playing() { return Engine::Application::isPlaying(); }
}  // namespace

int RuloElement::Number() const {
    if (!Playing()) return number;
    // The hole test looks at the design number even in play: with number -1 and realNumber 5 the
    // cell still reads -1.
    return number == -1 ? -1 : realNumber;
}

void RuloElement::Number(int value) {
    if (Playing()) realNumber = value;
    else number = value;
}

RuloState RuloElement::State() const { return Playing() ? realState : state; }

void RuloElement::State(RuloState value) {
    if (Playing()) realState = value;
    else state = value;
}

int RuloElement::StateParam() const { return Playing() ? realStateParam : stateParam; }

void RuloElement::StateParam(int value) {
    if (Playing()) realStateParam = value;
    else stateParam = value;
}

void RuloElement::Init() {
    realNumber = number;
    realState = state;
    realStateParam = stateParam;
}

void RuloElement::SetState(RuloState value, int param) {
    State(value);
    StateParam(param);
}

RuloState RuloElement::OnHit() {
    // Kept before the switch changes realState, so a caller can still tell that a bomb was hit
    // although the cell is already plain.
    const RuloState before = realState;
    switch (before) {
        case RuloState::None:
            realNumber = 0;
            break;
        case RuloState::Bomb:
            realState = RuloState::None;
            realNumber = 0;
            break;
        case RuloState::Ice:
            realStateParam -= 1;
            // With a parameter of 2 the first hit leaves 1 and the ice stays; the second leaves 0
            // and frees the piece.
            if (realStateParam <= 0) realState = RuloState::None;
            break;
    }
    return before;
}

std::string RuloElement::OnSerialization() const {
    if (Number() == -1) return {};
    return std::to_string(realNumber) + "|" + std::to_string(static_cast<int>(realState)) + "|" + std::to_string(realStateParam);
}

void RuloElement::Deserialization(const std::vector<std::string>& infos) {
    if (Number() == -1) {
        Engine::Debug::Log("这是一个空地块，但是也进行加载设置，请检查代码");
        return;
    }
    // All three pieces are parsed before any field is written, so a bad third piece cannot leave
    // the cell half updated. Pieces after the third are ignored.
    std::optional<int> pieces[3];
    for (std::size_t i = 0; i < 3 && i < infos.size(); ++i) pieces[i] = QvTool::InvariantNumber::ParseInt32(infos[i]);
    if (infos.size() < 3 || !pieces[0] || !pieces[1] || !pieces[2]) {
        std::string content;
        for (std::size_t i = 0; i < infos.size(); ++i) content += (i ? "|" : "") + infos[i];
        Engine::Debug::LogError("RuloElement " + ToLog2() + ": cell content '" + content + "' is malformed, the cell keeps its values");
        return;
    }
    realNumber = *pieces[0];
    realState = static_cast<RuloState>(*pieces[1]);
    realStateParam = *pieces[2];
}

std::string RuloElement::E_GetInfo() const {
    if (number == -1) return "空";
    std::string info = number == 0 ? std::string() : std::to_string(number);
    if (state != RuloState::None) info += "\n" + std::string(Engine::EnumName(state)) + ":" + std::to_string(stateParam);
    return info;
}

void RuloElement::Reflect(Engine::Reflector<RuloElement>& r) {
    BaseElement::Reflect(r);
    r.Field("number", &RuloElement::number).Field("state", &RuloElement::state).Field("stateParam", &RuloElement::stateParam);
}

}  // namespace Rulo
