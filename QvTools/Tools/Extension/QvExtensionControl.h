#pragma once
// Interface control helpers: input-field validation with an end-of-edit listener, a button's
// clickable look, an image's sprite and its texture offset and scale. A missing control (nullptr)
// is skipped. Main thread only.

#include <functional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/UI/InputField.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace QvTool::QvExtension {

/// Sets the field's character validation to `inputType` and adds `method` to its end-of-edit
/// listeners (each call adds one more).
void AddMethodToInput(Engine::InputField* inputF, std::function<void(std::string)> method,
                      Engine::InputField::CharacterValidation inputType);
/// AddMethodToInput with integer or decimal validation.
void AddMethodToIntInput(Engine::InputField* inputF, std::function<void(std::string)> method);
void AddMethodToFloatInput(Engine::InputField* inputF, std::function<void(std::string)> method);

/// Clickable: colour-tint transition and the button image white; else no transition and the
/// image grey (0.5, 0.5, 0.5, 1). The colour only when the button has an image.
void SetButtonColor(Engine::Button* btn, bool canClick);

/// Sets the sprite and enables the image exactly when a sprite is given.
void SetSprite(Engine::Image* img, Engine::Sprite* sprite);

/// Gives the image a material of the shader "UI/Unlit/Transparent" with that main texture offset
/// and scale. The first call for an image creates the material; later calls reuse it while the
/// image still shows it (another material set meanwhile gets a fresh one).
void SetImageOffserAndScale(Engine::Image* img, const Engine::Vector2& offser, const Engine::Vector2& scale);

}  // namespace QvTool::QvExtension
