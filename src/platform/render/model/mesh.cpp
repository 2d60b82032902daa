/*
 * Keeps a mesh's triangles and moves them to the device at the first `Bind`. When there is a
 * `remake`, `Bind` then lets the vectors go, and `Restore` fills them again for `Vertices`,
 * `Indices` or a new upload. Without one they stay in memory.
 */
#include "platform/render/model/mesh.h"

#include <map>
#include <tuple>

#include "platform/render/gl/vertex_layout.h"

namespace hb {
namespace {

// Appends a second list of equal length in which each index points at the first vertex used at
// exactly its position. If vertex 3 lies on vertex 0, then 0 1 2 3 4 5 is followed by 0 1 2 0 4 5.
std::vector<uint32_t> WithMergedCopy(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    std::map<std::tuple<float, float, float>, uint32_t> firstAt;
    std::vector<uint32_t> both = indices;
    for (uint32_t index : indices) {
        const Vec3 position = vertices[index].position;
        both.push_back(firstAt.try_emplace({position.x, position.y, position.z}, index).first->second);
    }
    return both;
}

}  // namespace

// The parameters are empty once moved from, and they hide the members, so the count and the bounds
// are taken through `this`.
Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, Remake remake)
    : vertices(std::move(vertices)),
      indices(std::move(indices)),
      indexCount(this->indices.size()),
      remake(std::move(remake)) {
    for (const MeshVertex& vertex : this->vertices) bounds.Encapsulate(vertex.position);
}

const std::vector<MeshVertex>& Mesh::Vertices() const {
    Restore();
    return vertices;
}

const std::vector<uint32_t>& Mesh::Indices() const {
    Restore();
    return indices;
}

void Mesh::Restore() const {
    // An index list shorter than the recorded count is the sign that the vectors were let go.
    if (!remake || indices.size() == indexCount) return;
    const std::shared_ptr<const Mesh> again = remake();
    vertices = again->vertices;
    indices = again->indices;
}

void Mesh::Bind() const {
    if (vertexArray) {
        glBindVertexArray(vertexArray.Id());
        return;
    }
    static constexpr gl::Attribute kLayout[] = {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                                {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                                {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
                                                {2, GL_FLOAT, offsetof(MeshVertex, uv)},
                                                {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, slot)}};
    vertexArray = DeviceObject(DeviceObject::Kind::VertexArray);
    // Bound before the uploads, because the vertex array records the index buffer and the
    // attribute pointers.
    glBindVertexArray(vertexArray.Id());
    Restore();
    gl::Upload(vertexBuffer, GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
    gl::Upload(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, WithMergedCopy(vertices, indices), GL_STATIC_DRAW);
    gl::PointAttributes(0, kLayout, sizeof(MeshVertex));
    if (remake) {
        // The device has them now.
        std::vector<MeshVertex>().swap(vertices);
        // Swapping with a temporary gives the memory back, where `clear` would keep the capacity.
        std::vector<uint32_t>().swap(indices);
    }
}

}  // namespace hb
