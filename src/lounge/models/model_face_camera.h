#pragma once

#include "platform/render/camera.h"

namespace hb {

/// Keeps its object turned towards the interface camera.
class ModelFaceCamera : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Camera> cameraUI;
};

}  // namespace hb
