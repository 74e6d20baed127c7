#pragma once

namespace Rulo {
/// Registers the types of every layer, in layer order: what rulo and the game's tests call first.
void RegisterTypes();
}
