#pragma once

#include <cstdint>
#include <string>

#include "core/data/catalogue_flags.h"
#include "core/data/data_catalogue.h"
#include "platform/async/event.h"
#include "platform/render/camera.h"

namespace hb {

/// A small studio that takes one still picture of a tank at a time. The camera stays off and draws on demand, so a
/// portrait costs one drawing however long its model is up.
class RenderBox : public Component {
public:
    bool isUsed = false;
    bool isMidRes = false;
    bool isHiRes = false;
    /// The tank it last pictured with `TrackSelector`.
    uint8_t tank_id = 0;
    Ref<Camera> thisCamera;
    Ref<SceneObject> modelTransform;

    /// Raised once, with a copy of the finished portrait, for a user who keeps it after the box is recycled. The next
    /// `Set` forgets its listeners.
    Event<TexturePtr> pictured;

    /// What to show in an image. The portrait arrives in it shortly after `Set`.
    TexturePtr Picture() const { return thisCamera->targetTexture; }
    /// A portrait taken without `DestroyModel` and `HideCamera` keeps its model, so that it can be turned; while this
    /// is on, its camera draws every frame.
    void SetLive(bool value);

    /// Changes with every `Set` and `Clear`, so that a user can tell that the box is still its own.
    uint32_t Ticket() const { return ticket; }

    /// Takes the box and begins a portrait, in place of any that is under way.
    void Set(const DataSkin& skin, BitRenderBox bit);
    /// Frees the box and cancels its portrait.
    void Clear();
    /// A free box of middle or high resolution lets go of its picture's device memory, which its next portrait takes
    /// again. The match's pages take only the small boxes, which keep theirs rather than take it anew every match.
    void ReleasePicture();

    void Describe(Bindings& bind) override;

private:
    Task<> Photograph(Ref<SceneObject> model, std::string filename, BitRenderBox bit);
    void Save(const std::string& filename, BitRenderBox bit);
    void ProcessDelay(BitRenderBox bit);
    void DestroyModelChildren();
    /// Moves the camera so that the model fills the picture but for a margin; a `turning` one, which its user turns,
    /// stays whole however far it is turned.
    void Frame(SceneObject& model, bool turning);

    /// Counts the portraits begun and cancelled, so that one that waits can tell that it is no longer wanted.
    uint32_t ticket = 0;
    bool holdsPicture = false;
};

}  // namespace hb
