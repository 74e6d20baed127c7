#pragma once
// PlatformType: the class of platform a build belongs to; interface layouts and input hints
// differ per class.

namespace QvTool {

enum class PlatformType { PC = 0, Console = 1, Mobiles = 2 };

}  // namespace QvTool
