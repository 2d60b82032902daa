#pragma once

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The match camera and its image filters.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> Instance;

    bool isCameraTraveling = false;

    static void GameSetActive(bool /*on*/) {}
    static void ActiveGame() {}
    static void Setup(InteractableTank* /*tank*/, TypeTeam /*team*/) {}
    static void Reset() {}
    static void RotateAroundPosition(Vec3 /*point*/) {}
    static void CameraToPosition(Vec3 /*point*/) {}
    static void TravelToPosition(Vec3 /*point*/) {}
    static void FollowTransform(SceneObject* /*transform*/) {}
    static void FromMemory() {}
    static void FX_Terminated(bool /*on*/) {}
    static void FX_EarthQuake(bool /*on*/) {}
    static void FX_ArcadeScene(bool /*on*/) {}
};

}  // namespace hb
