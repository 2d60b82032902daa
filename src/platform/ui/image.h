#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/paint/shape.h"
#include "platform/ui/sprite.h"

namespace hb {

/// The direction in which an image grows with its fill amount.
enum class FillMethod : std::uint8_t { Right, Left, Up, Down, Radial };

/// A tinted sprite or, when it is given no sprite, a rounded shape.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite; }
    /// From then on the image is a picture: with a null sprite it shows nothing.
    void SetSprite(const Sprite* value);
    /// Shows the picture at a resource path. When there is none, returns false and shows nothing.
    bool LoadSprite(std::string_view path);

    void Paint(Painter& painter, const Area& area) override;
    void Describe(Bindings& bind) override;

    /// How much shows, from 0 to 1. A radial fill runs clockwise from the top.
    float fillAmount = 1;
    FillMethod fill = FillMethod::Right;

    /// Off: the sprite keeps its shape and is centred.
    bool stretch = false;
    /// Above 0: the sprite's border of this width keeps its size while the rest stretches.
    float slice = 0;

    float radius = 0;
    std::vector<ShapeLayer> layers{ShapeLayer{}};

protected:
    bool IsBackdrop() const override { return !isPicture; }

private:
    void PaintWhole(Painter& painter, const Area& area) const;
    void PaintSliced(Painter& painter, const Area& area) const;
    Area FilledPart(const Area& area) const;

    const Sprite* sprite = nullptr;
    bool isPicture = false;
};

/// Shows a texture, such as a camera's. Each costs a draw call, so prefer `Image` for pictures from content.
class RawImage : public Graphic {
public:
    void Paint(Painter& painter, const Area& area) override;
    void Describe(Bindings& bind) override;

    /// Null shows nothing.
    TexturePtr texture;
    /// Off: the texture keeps its shape and is centred.
    bool stretch = false;
    /// Keeps its shape, and is cropped so that it covers the rectangle.
    bool cover = false;
};

}  // namespace hb
