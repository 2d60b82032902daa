/*
 * Draws a drag as a line of navigation path corners and orders a click marker where it ends. A
 * press starts the line at the tank, each long enough swipe turns the moving end into a section of
 * path, and a release or too many points closes it. While touchdown is set, the line holds at
 * least two points, which the access to the last but one relies on.
 */
#include "game/input/dotted_line.h"

#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void DottedLine::Describe(Bindings& bind) { HB_FIELDS(bind, line, myCamera, lineIndexMax, swipeDistance, lineOffsetY); }

void DottedLine::Cleanup() {
    touchdown = false;
    // Leaves a single point, which draws no segment.
    line->points.resize(1);
}

void DottedLine::OnUpdate() {
    if (!myTank || LocalPlayer::IsControlSelected() || LocalPlayer::IsAimingAtGround()) return;
    if (!touchdown && !Input::PointerPressed()) return;
    const std::optional<Vec3> target = PointerTarget();
    if (!target) return;

    // While a drag lasts, the line's last point follows the pointer.
    std::vector<Vec3>& points = line->points;
    if (!touchdown) {
        touchdown = true;
        positionLast = *target;
        points = {WithY(myTank->object->Position(), lineOffsetY), *target};
    } else if (Input::PointerReleased() || std::ssize(points) > lineIndexMax) {
        touchdown = false;
        ReplaceEndWithPath(points[points.size() - 2], *target);
        LocalPlayer::ClickAt(*target);
    } else {
        if (Distance(*target, positionLast) > swipeDistance) {
            // The new last point becomes the moving end, so the corners just added stay put.
            // Without a path, the old end simply goes on following the pointer.
            if (ReplaceEndWithPath(points.back(), *target)) points.push_back(*target);
            positionLast = *target;
        }
        points.back() = *target;
    }
}

std::optional<Vec3> DottedLine::PointerTarget() const {
    const Ref<Camera> camera = myCamera ? myCamera : Camera::Main();
    if (!camera) return std::nullopt;
    // The area mask doubles as a layer mask: plain ground is bit 0 of both.
    const AreaMask areas = myTank->agent->areaMask;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), Physics::kUnlimited, areas);
    if (!hit) return std::nullopt;
    const std::optional<Vec3> point = Navigation::SamplePosition(hit->point, TankMove::kMeshReach, areas);
    if (!point) return std::nullopt;
    return WithY(*point, lineOffsetY);
}

// The start is taken by value, because a caller passes the very point that is popped here.
bool DottedLine::ReplaceEndWithPath(Vec3 from, Vec3 target) {
    const auto path = Navigation::CalculatePath(Flat(from), Flat(target), myTank->agent->areaMask);
    if (!path || path->corners.size() < 2) return false;
    line->points.pop_back();
    // Corner 0 is the start itself and is skipped: a path of three corners replaces the one moving
    // end with two points.
    for (std::size_t corner = 1; corner < path->corners.size(); ++corner) {
        line->points.push_back(WithY(path->corners[corner], lineOffsetY));
    }
    return true;
}

}  // namespace hb
