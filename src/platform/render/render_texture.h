#pragma once

#include "platform/render/texture.h"

namespace hb {

namespace gl {
class Framebuffer;
}

/// A texture that a camera draws into. It takes no device memory until then, and keeps its last picture.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// The last picture drawn; transparent when there is none.
    Bitmap ReadPixels();

    /// Lets go of its device memory until it is next drawn into. The last picture goes with it.
    void Release();

    void Bind() override;
    /// For the renderer: the storage, made on first use.
    gl::Framebuffer& Storage();

private:
    bool HasStorage() const;

    std::unique_ptr<gl::Framebuffer> framebuffer;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// Reads a side length or `[width, height]`.
void FromJson(const Json& json, RenderTexturePtr& texture, ReadContext& context);

}  // namespace hb
