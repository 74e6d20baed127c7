#pragma once

namespace QvSystem {
/// Registers the puzzle framework's types with the engine's type registry.
void RegisterTypes();
}
