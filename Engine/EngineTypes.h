#pragma once

namespace Engine {
/// Registers the engine's own types with the type registry; every other layer's RegisterTypes() calls it first.
void RegisterTypes();
}
