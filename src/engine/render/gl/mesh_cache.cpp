/*
 * Copies meshes into driver buffers and draws their submeshes as instances. The cache is keyed by
 * address, and a weak reference in each entry tells whether the mesh at that address is still the
 * one uploaded. The cache thus never keeps a mesh alive.
 */
#include "engine/render/gl/mesh_cache.h"

#include "engine/assets/mesh.h"
#include "engine/render/gl/state.h"

namespace orb::gl {

// All submeshes share one index buffer: two with 6 and 3 indices give the starts 0, 6 and 9.
MeshBuffers::MeshBuffers(const std::shared_ptr<const Mesh>& mesh) : source_(mesh), submeshStarts_{0} {
    std::vector<uint32_t> indices;
    for (const auto& submesh : mesh->submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        submeshStarts_.push_back(indices.size());
    }
    const std::vector<Vertex>& vertices = mesh->vertices;

    // The vertex array must be bound first, as it records the index buffer and the attributes set
    // below.
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void MeshBuffers::Bind() {
    glBindVertexArray(layout_.Name());
}

// With starts 0, 6 and 9, submesh 1 has 3 indices from byte 24, and ten instances of it count as
// 10 triangles.
int MeshBuffers::Draw(int submesh, int instances) const {
    const uint32_t first = submeshStarts_[submesh];
    const int count = submeshStarts_[submesh + 1] - first;
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)), instances);
    return count / 3 * instances;
}

MeshBuffers& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    // A new mesh may have the address of one that is gone.
    const auto known = buffers_.find(mesh.get());
    if (known != buffers_.end() && known->second.IsOrphan()) buffers_.erase(known);
    return buffers_.try_emplace(mesh.get(), mesh).first->second;
}

bool MeshCache::Holds(const Mesh* mesh) const {
    const auto known = buffers_.find(mesh);
    return known != buffers_.end() && !known->second.IsOrphan();
}

void MeshCache::DropOrphans() {
    // Erasing an entry deletes its GL objects, so references from `Get` must not be kept across
    // this.
    std::erase_if(buffers_, [](const auto& entry) { return entry.second.IsOrphan(); });
}

}  // namespace orb::gl
