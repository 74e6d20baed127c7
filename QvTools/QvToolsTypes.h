#pragma once

namespace QvTool {
/// Registers the toolkit's types with the engine's type registry (after Engine::RegisterTypes()).
void RegisterTypes();
}
