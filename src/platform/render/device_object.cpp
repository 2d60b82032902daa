/*
 * Makes and deletes graphics objects, each stamped with the number of the device it was made on.
 * That number decides whether the id still means anything.
 */
#include "platform/render/device_object.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace hb {

DeviceObject::DeviceObject(Kind kind) : kind(kind), device(currentDevice) {
    if (device == 0) throw std::logic_error("Drawing needs an open window");
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

DeviceObject::DeviceObject(DeviceObject&& other) noexcept { *this = std::move(other); }

DeviceObject& DeviceObject::operator=(DeviceObject&& other) noexcept {
    // Swapping hands the old object to `other`, whose destructor deletes it. A move into a new,
    // empty object leaves the source empty, so no id is deleted twice.
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(device, other.device);
    return *this;
}

DeviceObject::~DeviceObject() {
    // An id from a closed device must not be deleted, as the same number may name another object
    // on a later one.
    if (!*this) return;
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace hb
