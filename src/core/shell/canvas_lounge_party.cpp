#include <algorithm>
#include <limits>

#include "core/shell/canvas_lounge.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/start/page_start.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model/mesh.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/button.h"

// Where the party's stage stands, so that its seats show whole in the room that the home page leaves them.
namespace hb {
namespace {

/// Where the stage stands for a party, before it is centred between the side menu's columns.
constexpr Vec3 kPlatformPositionInParty{-1300, -1400, -1800};
/// The least share of its size that the stage keeps, when it shrinks to fit.
constexpr float kLeastStageScale = 0.5F;
constexpr float kStageScaleStep = 0.02F;
/// Overlay units kept free between the stage and what is around it.
constexpr float kStageMargin = 12;

/// Points around the rim of a round mesh, such as a pedestal, at its top and its bottom, in the world.
void AddRim(std::vector<Vec3>& points, const MeshRenderer& mesh) {
    constexpr int kSteps = 24;
    const Bounds bounds = mesh.mesh->LocalBounds();
    const Vec3 middle = (bounds.min + bounds.max) / 2.0F;
    const Vec3 half = (bounds.max - bounds.min) / 2.0F;
    for (int step = 0; step < kSteps; ++step) {
        const float angle = glm::two_pi<float>() * static_cast<float>(step) / kSteps;
        for (const float y : {bounds.min.y, bounds.max.y}) {
            const Vec3 local(middle.x + half.x * std::cos(angle), y, middle.z + half.z * std::sin(angle));
            points.push_back(mesh.object->TransformPoint(local));
        }
    }
}

Area ScreenBoxOf(SceneObject& element) {
    return Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea()).value_or(Area{});
}

}  // namespace

Vec2 CanvasLounge::ScreenPointAtHome(Vec3 world, bool forSubpage) const {
    const Vec3 cameraShift = cameraUI->object->Position() - CameraRestPosition(forSubpage);
    const Vec3 local = lounge3D->InverseTransformPoint(world);
    return Vec2(cameraUI->WorldToScreenPoint(lounge3D->Position() + TurnOf(kStartPage) * local + cameraShift));
}

Area CanvasLounge::ScreenAreaAtHome(SceneObject& element, bool forSubpage) const {
    const Area area = Rect::Of(&element)->LocalArea();
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 seen =
            ScreenPointAtHome(element.TransformPoint(Vec3(area.At({corner % 2, corner / 2}), 0)), forSubpage);
        box.min = glm::min(box.min, seen);
        box.max = glm::max(box.max, seen);
    }
    return box;
}

Area CanvasLounge::LoneStandAtHome() const {
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const Ref<SceneObject> tank = myModel->Find("Model");
    for (const Ref<MeshRenderer>& mesh : myModel->GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->mesh || (tank && mesh->object->IsWithin(tank.Get()))) continue;
        for (const MeshVertex& vertex : mesh->mesh->Vertices()) {
            // Where the platform stands without a party, however a party has moved it.
            const Vec3 onPlatform = tankPlato->InverseTransformPoint(mesh->object->TransformPoint(vertex.position));
            const Vec2 seen = ScreenPointAtHome(
                tankPlato->Parent()->TransformPoint(tankPlatoPositionMemory + onPlatform * loneScale));
            box.min = glm::min(box.min, seen);
            box.max = glm::max(box.max, seen);
        }
    }
    return box;
}

void CanvasLounge::FitLoneStand() {
    const Ref<StartSideMenu> menu = StartSideMenu::Instance;
    if (!menu || !cameraUI) return;
    Layout::Update(*menu->object);
    const float screen = Screen::Size().x;
    const float margin = kStageMargin * screen / Canvas::kWidth;
    const float left = ScreenBoxOf(*menu->buttonGarage->object->Parent()).max.x;
    const float right =
        menu->buttonsMultiplayer->IsActive() ? ScreenBoxOf(*menu->buttonsMultiplayer).min.x : screen - left;
    for (loneScale = 1; loneScale > kLeastStageScale; loneScale -= kStageScaleStep) {
        const Area stand = LoneStandAtHome();
        if (stand.min.x >= left + margin && stand.max.x <= right - margin) break;
    }
    loneScale = std::max(loneScale, kLeastStageScale);
    if (!PartyOnStage()) tankPlato->SetLocalScale(Vec3(loneScale));
}

Vec3 CanvasLounge::FitPartyStage() {
    const Ref<StartSideMenu> menu = StartSideMenu::Instance;
    const Ref<PageStart> start = PageStart::Instance;
    const std::vector<Ref<SceneObject>> seats = tankPlato->Children();
    if (!menu || !start || !cameraUI || seats.empty()) return kPlatformPositionInParty;

    // A seat's pedestal, in its own space. The seats are alike, and only the first is sure to be built: its shape
    // stands for all, whether or not they are taken, so that the stage keeps its place as members come and go.
    SceneObject& first = *seats.front();
    std::vector<Vec3> world;
    for (const Ref<MeshRenderer>& mesh : first.GetComponentsInChildren<MeshRenderer>()) {
        if (mesh->mesh && !mesh->object->IsWithin(first.Find("Model").Get())) AddRim(world, *mesh);
    }
    std::vector<Vec3> seatShape;
    for (const Vec3& point : world) seatShape.push_back(first.InverseTransformPoint(point));
    // Each seat's name plate keeps its size on the screen: where it hangs from, on the stage, and the pixels that its
    // rectangle takes around that point.
    struct Plate {
        Vec3 at;
        Area pixels;
    };
    std::vector<Plate> plates;
    for (const Ref<SceneObject>& seat : seats) {
        if (const Ref<SceneObject> label = seat->Find("NamePlate/Label")) {
            const Area area = Rect::Of(label)->LocalArea();
            const float pixelsPerUnit = Screen::Size().x / Canvas::kWidth;
            plates.push_back({tankPlato->InverseTransformPoint(label->Position()),
                              {area.min * pixelsPerUnit, area.max * pixelsPerUnit}});
        }
    }

    // Seen as the home page is seen, with the camera at rest.
    const Quat home = TurnOf(kStartPage);
    const Vec3 origin = lounge3D->Position();
    const Vec3 cameraShift = cameraUI->object->Position() - CameraRestPosition(false);
    const auto onScreen = [&](Vec3 local) {
        return Vec2(cameraUI->WorldToScreenPoint(origin + home * local + cameraShift));
    };

    // The room: between the side menu's columns, and from under the tank carousel down to the play button. Until an
    // account has the right-hand column, which is never laid out while hidden, the room keeps as clear of the right
    // edge as of the left column, so that the stage stands where it will once the column shows.
    const Vec2 screen = Screen::Size();
    const float margin = kStageMargin * screen.x / Canvas::kWidth;
    const float playTop = ScreenAreaAtHome(*start->buttonBattle).max.y;
    const float left = ScreenBoxOf(*menu->buttonGarage->object->Parent()).max.x;
    const float right =
        menu->buttonsMultiplayer->IsActive() ? ScreenBoxOf(*menu->buttonsMultiplayer).min.x : screen.x - left;
    const Area room{{left + margin, playTop + margin}, {right - margin, screen.y - ignoreMouseScreenTopY - margin}};

    // The stage shrinks until it fits the room, and moves along the floor only, sideways and away from the camera or
    // towards it, to stand in the room's middle: as large as the room lets it, wherever the room is tight.
    std::vector<Vec3> stage;
    for (const Ref<SceneObject>& seat : seats) {
        for (const Vec3& point : seatShape) stage.push_back(seat->LocalPosition() + point);
    }
    const Vec3 across = Inverse(home) * cameraUI->object->Right();
    const Vec3 deeper = Normalized(Flat(Inverse(home) * cameraUI->object->Forward()));
    const Vec3 eye = Inverse(home) * (CameraRestPosition(false) - origin);
    const float tanHalf = std::tan(glm::radians(cameraUI->fieldOfView / 2));
    Vec3 platform = kPlatformPositionInParty;
    const auto boxOf = [&](Vec3 at) {
        Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& point : stage) {
            const Vec2 seen = onScreen(at + point * partyScale);
            box.min = glm::min(box.min, seen);
            box.max = glm::max(box.max, seen);
        }
        for (const Plate& plate : plates) {
            const Vec2 seen = onScreen(at + plate.at * partyScale);
            box.min = glm::min(box.min, seen + plate.pixels.min);
            box.max = glm::max(box.max, seen + plate.pixels.max);
        }
        return box;
    };
    for (partyScale = 1; partyScale > kLeastStageScale; partyScale -= kStageScaleStep) {
        for (int pass = 0; pass < 4; ++pass) {
            const float depth = glm::dot(home * (platform - eye), cameraUI->object->Forward());
            platform += across * ((room.Center().x - boxOf(platform).Center().x) * 2 * depth * tanHalf / screen.y);
            // How far the stage rises on the screen as it goes back, measured, since the view is slanted.
            constexpr float kProbe = 50;
            const float low = boxOf(platform).Center().y;
            const float rise = (boxOf(platform + deeper * kProbe).Center().y - low) / kProbe;
            if (rise > 0) platform += deeper * ((room.Center().y - low) / rise);
        }
        const Area box = boxOf(platform);
        if (box.Size().x <= room.Size().x && box.max.y <= room.max.y && box.min.y >= room.min.y) break;
    }
    partyScale = std::max(partyScale, kLeastStageScale);
    return platform;
}

}  // namespace hb
