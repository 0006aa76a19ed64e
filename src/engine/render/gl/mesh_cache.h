#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace orb {
struct Mesh;
}

namespace orb::gl {

/// A mesh as the driver holds it.
class MeshBuffers {
public:
    explicit MeshBuffers(const std::shared_ptr<const Mesh>& mesh);

    bool IsOrphan() const { return source_.expired(); }
    void Bind();
    /// Draws a submesh of the bound mesh, and returns how many triangles that made.
    int Draw(int submesh, int instances) const;

private:
    std::weak_ptr<const Mesh> source_;
    std::vector<uint32_t> submeshStarts_;  ///< With the end of the last one after them.
    Object layout_{Object::Kind::VertexArray};
    Object vertices_{Object::Kind::Buffer};
    Object indices_{Object::Kind::Buffer};
};

/// Uploads each mesh when it is first drawn, and keeps it there for as long as the mesh lives.
class MeshCache {
public:
    MeshBuffers& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Whether `Get` would find it uploaded.
    bool Holds(const Mesh* mesh) const;
    void DropOrphans();

private:
    std::unordered_map<const Mesh*, MeshBuffers> buffers_;
};

}  // namespace orb::gl
