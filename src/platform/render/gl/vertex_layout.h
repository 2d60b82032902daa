#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

#include "platform/render/device_object.h"

namespace hb::gl {

/// One shader input: `count` floats, or bytes that the shader sees as 0 to 1.
struct Attribute {
    GLint count;
    GLenum type;
    size_t offset;
};

/// Points consecutive shader inputs, from `location` on, at the bound array buffer.
inline void PointAttributes(GLuint location, std::span<const Attribute> attributes, size_t stride, size_t start = 0,
                            bool perInstance = false) {
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(start + attribute.offset));
        glVertexAttribDivisor(location++, perInstance ? 1 : 0);
    }
}

/// Binds `buffer`, making it if needed, and replaces its contents with a vector's.
template <class Vector>
void Upload(DeviceObject& buffer, GLenum target, const Vector& data, GLenum usage) {
    if (!buffer) buffer = DeviceObject(DeviceObject::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(data[0])), data.data(), usage);
}

}  // namespace hb::gl
