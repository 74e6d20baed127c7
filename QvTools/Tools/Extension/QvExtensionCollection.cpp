/*
 * Supplies uniform indexes from the shared engine generator; the second form redraws until the
 * index differs from the last one, which it stores.
 */
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

#include "Engine/Core/Random.h"

namespace QvTool::QvExtension {

int RandomIndex(int count) { return count > 0 ? Engine::Random::Range(0, count) : 0; }

int RandomIndex(int count, int& repeat) {
    if (count <= 0) return -1;
    int index = Engine::Random::Range(0, count);
    while (index == repeat && count > 1) index = Engine::Random::Range(0, count);
    repeat = index;
    return index;
}

}  // namespace QvTool::QvExtension
