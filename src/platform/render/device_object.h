#pragma once

namespace hb {

/// Owns one object on the graphics device. It reads as empty once the window that made it has closed, so caches
/// may outlive the window.
class DeviceObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    DeviceObject() = default;
    /// Throws when no window is open.
    explicit DeviceObject(Kind kind);
    DeviceObject(DeviceObject&& other) noexcept;
    DeviceObject& operator=(DeviceObject&& other) noexcept;
    ~DeviceObject();

    explicit operator bool() const { return id != 0 && device == currentDevice; }
    unsigned Id() const { return id; }

    /// The window reports when its device comes and goes.
    static void DeviceOpened() { currentDevice = ++devicesOpened; }
    static void DeviceClosed() { currentDevice = 0; }

private:
    static inline int devicesOpened = 0;
    static inline int currentDevice = 0;

    Kind kind = Kind::Texture;
    unsigned id = 0;
    int device = 0;
};

}  // namespace hb
