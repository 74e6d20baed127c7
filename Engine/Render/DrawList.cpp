/*
 * Builds quad commands and totals the vertices stored across the list.
 */
#include "Engine/Render/DrawList.h"

namespace Engine {

void DrawList::AddQuad(const Texture2D* texture, const DrawVertex (&corners)[4]) {
    DrawCommand command;
    command.texture = texture;
    command.vertices.assign(corners, corners + 4);
    // Both triangles share the diagonal from corner 0 to corner 2, so four vertices suffice.
    command.indices = {0, 1, 2, 2, 3, 0};
    commands.push_back(std::move(command));
}

int DrawList::vertexCount() const {
    int count = 0;
    for (const DrawCommand& c : commands) count += static_cast<int>(c.vertices.size());
    return count;
}

}  // namespace Engine
