/*
 * Measures a mesh from its lists: the box around its vertices and the triangles of all submeshes
 * together.
 */
#include "engine/assets/mesh.h"

#include <glm/common.hpp>

namespace orb {

Bounds Mesh::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position;
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

int Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const auto& submesh : submeshes) indices += submesh.size();
    return static_cast<int>(indices / 3);
}

}  // namespace orb
