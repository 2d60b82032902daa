#include "core/shell/canvas_lounge.h"

#include <algorithm>
#include <limits>

#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/countdown.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/menus/mainmenu.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model/mesh.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "presentation/camera/camera_manager.h"

namespace hb {
namespace {

constexpr float kDegreesPerPage = 360.0F / CanvasLounge::kPageCount;
constexpr Vec3 kNearModelPosition{-358, -131, -493};
/// The far pages' tank shrinks in these steps, as far as this share of its size, to keep its stand clear of the tank
/// page's panels by the margin, in overlay units.
constexpr float kFarScaleStep = 0.02F;
constexpr float kLeastFarScale = 0.6F;
constexpr float kFarStandMargin = 6;
/// Points round the rim of each part of the stand.
constexpr int kRimSteps = 48;
constexpr Vec3 kFarModelPosition{2700, -585, -1400};
constexpr Color kBackgroundColors[CanvasLounge::kPageCount] = {{0.27F, 0.13F, 0.59F, 1},
                                                               {0.509F, 0.254F, 0.654F, 1},
                                                               {0.12F, 0.4F, 0.3F, 1},
                                                               {0.444F, 0.147F, 0.435F, 1},
                                                               {0.22F, 0.158F, 0.47F, 1}};
constexpr float kBackgroundSeconds = 0.5F;
constexpr float kZoomCloseSeconds = 0.2F;
constexpr float kActiveItemWidth = 256;
constexpr float kItemWidth = 128;

/// Shows or hides what floats over the pages.
void ShowBars(bool shown) {
    if (WealthBar::Instance) WealthBar::Instance->SetActive(shown);
    // The lounge that comes back under an open chest (after a sign-in, a match or an ad) leaves the rest to the chest
    // page, which shows the wealth too and gives the rest back as it closes.
    if (shown && PageLootBox::CoversLounge()) return;
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(shown);
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(shown);
    if (CanvasManager::settings) CanvasManager::settings->SetActive(shown);
    if (MyTankSelector::Instance) MyTankSelector::Instance->SetActive(shown);
}

float TankSelectorBandPixels() {
    if (!MyTankSelector::Instance) return 0;
    const Ref<Rect> selector = Rect::Of(MyTankSelector::Instance->object);
    const float band = selector->Size().y + std::abs(selector->AnchoredPosition().y);
    return band / Rect::Of(CanvasManager::canvasOverlay)->Size().y * Screen::Size().y;
}

}  // namespace

void CanvasLounge::Describe(Bindings& bind) {
    HB_FIELDS(bind, bottomMenuItem, bottomMenuIcon, bottomMenuText, canvasGroups, selected, unselected, myTankSelector,
              wealthBar, startSideMenu, myModel, cameraUI, lounge3D, tankPlato);
    HB_ACTIONS(bind, GoToPage, CloseActiveSubPage, SubpageBack);
    bind.Action("SubpageOpen", this, &CanvasLounge::OpenSubpageNamed);
}

void CanvasLounge::SetActive(bool value) {
    if (value) CanvasManager::LoungeActive(true);
}

void CanvasLounge::OnCreate() {
    Instance = this;
    cameraDefaultY = cameraUI->object->LocalPosition().y;
    ignoreMouseScreenTopY = TankSelectorBandPixels();
    // Here rather than at the start, since a party may move the platform before that.
    tankPlatoPositionMemory = tankPlato->LocalPosition();
    // The last lounge may have been left from a sub-page.
    subpageActive = false;
}

void CanvasLounge::OnStart() {
    if (mainmenu.empty()) BuildMenu();
    currentIndex = previousIndex = startIndex;
    for (const Ref<CanvasGroup>& page : canvasGroups) {
        page->alpha = 1;
        page->interactable = page == CurrentPage();
    }
    initialized = true;
    Show();
}

void CanvasLounge::BuildMenu() {
    const Ref<SceneObject> content = CanvasManager::loungeMenu->Find("Content");
    for (int index = 0; index < kPageCount; ++index) {
        const Ref<SceneObject> item = bottomMenuItem.Instantiate(content);
        item->GetComponent<Id>()->id = static_cast<uint16_t>(index);
        item->Find("Text")->GetComponent<Text>()->text = bottomMenuText.at(index);
        item->Find("Icon")->GetComponent<Image>()->SetSprite(bottomMenuIcon.at(index));
        item->name = bottomMenuText.at(index);
        item->SetSiblingIndex(0);
        mainmenu[index] = item;
    }
}

void CanvasLounge::OnEnable() {
    // The boxes of what was shown before go back to the pool first: the pages below take theirs as they come up, and
    // from then on they are the pages' own.
    RenderBoxes::ClearAll();
    if (initialized) Show();
}

void CanvasLounge::Show() {
    inMotionSideway = inMotionVertical = false;
    // Under an open chest the lounge comes back unseen and locked: the chest page turns it to its page as it closes.
    const bool covered = PageLootBox::CoversLounge();
    if (!covered) {
        CanvasManager::ReleaseSwipe();
        RotateCameraAngleByIndex(currentIndex, false, false);
    }
    CameraManager::GameSetActive(false);
    ShowBars(true);
    Data::walletChanged.Raise();
    if (MyTankSelector::Instance) MyTankSelector::Instance->Refresh();
    CanvasManager::intermissionScene->SetActive(false);
    if (!covered) SetAnimations();
}

void CanvasLounge::OnDisable() {
    if (!initialized) return;
    RenderBoxes::ClearAll();
    // Nothing shows the lounge's portraits until it is back, and by then it has taken them again.
    RenderBoxes::ReleaseFree();
    Countdown::textCountdowns.clear();
    ShowBars(false);
    CameraManager::GameSetActive(true);
}

Quat CanvasLounge::TurnOf(int index) { return YawRotation(static_cast<float>(index) * kDegreesPerPage); }

Vec3 CanvasLounge::ModelPositionOf(int index) const {
    if (!UsesFarModelPosition(index)) return kNearModelPosition;
    // The far pages show the player's tank where it stands on a platform at rest and of its own size, wherever the
    // party's platform went and however large the platform is.
    const bool party = PartyOnStage();
    return (tankPlatoPositionMemory + kFarModelPosition - (party ? partyPlatformPosition : tankPlatoPositionMemory)) /
           (party ? partyScale : loneScale);
}

Vec3 CanvasLounge::ModelScaleOf(int index) const {
    return Vec3(UsesFarModelPosition(index) ? farScale / (PartyOnStage() ? partyScale : loneScale) : 1);
}

void CanvasLounge::FitFarStand() {
    const Ref<PageAbility> page = PageAbility::Instance;
    if (!page || !cameraUI) return;
    Layout::Update(*page->object);
    // Seen while the tank page is in front and the camera rests.
    const Vec3 shift = cameraUI->object->Position() - CameraRestPosition(false);
    const auto seen = [&](Vec3 world) {
        const Vec3 local = lounge3D->InverseTransformPoint(world);
        return Vec2(cameraUI->WorldToScreenPoint(lounge3D->Position() + TurnOf(kAbilityPage) * local + shift));
    };
    const float margin = kFarStandMargin * Screen::Size().x / Canvas::kWidth;
    std::vector<Area> panels;
    for (const Ref<SceneObject>& panel : page->rankLevel->object->Children()) {
        const Area area = Rect::Of(panel)->LocalArea();
        Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 point = seen(panel->TransformPoint(Vec3(area.At({corner % 2, corner / 2}), 0)));
            box.min = glm::min(box.min, point);
            box.max = glm::max(box.max, point);
        }
        panels.push_back(box.Inset(Insets::All(-margin)));
    }
    // The stand's vertices and the round rims between them, in the seat's own space.
    std::vector<Vec3> stand;
    const Ref<SceneObject> tank = myModel->Find("Model");
    for (const Ref<MeshRenderer>& mesh : myModel->GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->mesh || (tank && mesh->object->IsWithin(tank.Get()))) continue;
        const auto add = [&](Vec3 local) {
            stand.push_back(myModel->InverseTransformPoint(mesh->object->TransformPoint(local)));
        };
        for (const MeshVertex& vertex : mesh->mesh->Vertices()) add(vertex.position);
        const Bounds bounds = mesh->mesh->LocalBounds();
        const Vec3 middle = (bounds.min + bounds.max) / 2.0F;
        const Vec3 half = (bounds.max - bounds.min) / 2.0F;
        for (int step = 0; step < kRimSteps; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / kRimSteps;
            for (const float y : {bounds.min.y, bounds.max.y}) {
                add({middle.x + half.x * std::cos(angle), y, middle.z + half.z * std::sin(angle)});
            }
        }
    }
    const auto covered = [&] {
        const Vec3 at = ModelPositionOf(kAbilityPage);
        const Vec3 scale = ModelScaleOf(kAbilityPage);
        return std::ranges::any_of(stand, [&](const Vec3& point) {
            const Vec2 onScreen = seen(tankPlato->TransformPoint(at + myModel->LocalRotation() * (point * scale)));
            return std::ranges::any_of(panels, [&](const Area& panel) { return panel.Contains(onScreen); });
        });
    };
    for (farScale = 1; farScale > kLeastFarScale && covered(); farScale -= kFarScaleStep) {
    }
    farScale = std::max(farScale, kLeastFarScale);
    if (UsesFarModelPosition(currentIndex)) RenderTargetPosition(currentIndex);
}

void CanvasLounge::RenderTargetPosition(int index) {
    myModel->SetLocalPosition(ModelPositionOf(index));
    myModel->SetLocalScale(ModelScaleOf(index));
    // The player's name stands with the party on the home page's stage; the far pages show the tank alone.
    if (const Ref<SceneObject> plate = myModel->Find("NamePlate")) plate->SetActive(!UsesFarModelPosition(index));
}

void CanvasLounge::RotateCameraAngleByIndex(int index, bool bypassZoom, bool ignoreInteractable) {
    const Ref<CanvasGroup> page = canvasGroups.at(index);
    if ((index == kStartPage || index == kAbilityPage) && MyTankSelector::Instance) {
        MyTankSelector::Instance->Fade(true, kBarFadeSeconds);
    }
    if (!bypassZoom) {
        CloseActiveSubPage();
        if (h.zoomedObject) ZoomClose({0, cameraDefaultY, 0}, kZoomCloseSeconds);
    }
    if (activeFrameWindow) activeFrameWindow->SetActive(false);

    previousIndex = std::exchange(currentIndex, index);
    PresentPages();
    if (ignoreInteractable) Present(*page, false);
    RenderTargetPosition(index);
    lounge3D->SetRotation(TurnOf(index));
    // A turn that is still under way ends here, instead of dragging the room back to the page it was heading for.
    AimAtCurrentPage();
    // Under an open sub-page the page keeps the sub-page's look, and the camera its place; otherwise both follow the
    // page, whatever moved the camera or faded the bars before.
    if (!subpageActive) {
        if (!h.zoomedObject && !Tween::IsRunning(cameraTween)) MoveCamera(CameraLocalRest(false), 0, Ease::Linear);
        SetAnimations();
    }
    GameCoordinator::SubmitUIAction("lounge_swipe", static_cast<float>(index));
}

void CanvasLounge::GoToPage(int index) { RotateCameraAngleByIndex(index, false, false); }

void CanvasLounge::RotateCamera(float direction) {
    if (previousIndex != currentIndex) Present(*canvasGroups[previousIndex], false);
    previousIndex = currentIndex;
    currentIndex = (currentIndex + (direction < 0 ? 1 : kPageCount - 1)) % kPageCount;
    Present(*CurrentPage(), true);
    CurrentPage()->interactable = false;
    SetAnimations();
    AimAtCurrentPage();
}

void CanvasLounge::Present(CanvasGroup& page, bool shown) {
    page.alpha = 1;
    page.interactable = shown;
    page.object->SetActive(shown);
}

void CanvasLounge::PresentPages() {
    const bool fading = CrossFading();
    for (int index = 0; index < kPageCount; ++index) {
        CanvasGroup& page = *canvasGroups.at(index);
        if (index != currentIndex || !fading) {
            Present(page, index == currentIndex && !subpageActive);
        } else {
            page.interactable = false;
            page.object->SetActive(true);
        }
    }
    if (!subpage) return;
    if (!fading) return Present(*subpage, subpageActive);
    subpage->interactable = false;
    subpage->object->SetActive(true);
    ApplyCrossFade();
}

void CanvasLounge::AimAtCurrentPage() {
    targetRotation = TurnOf(currentIndex);
    renderTargetPosition = ModelPositionOf(currentIndex);
}

void CanvasLounge::MarkMenuItem(int index, bool active) {
    const Ref<SceneObject> item = mainmenu.at(index);
    for (const char* part : {"Text", "Icon"}) item->Find(part)->GetComponent<Animator>()->SetBool("isActive", active);
    Rect::Of(item)->minSize.x = active ? kActiveItemWidth : kItemWidth;
    item->GetComponent<Image>()->color = active ? selected : unselected;
}

void CanvasLounge::SetAnimation(bool value) {
    MarkMenuItem(currentIndex, value);
    SetBackgroundColors(currentIndex);
}

void CanvasLounge::SetAnimations() {
    // Every item, because the menu outlives the lounge and may still show the page on which the last one was left.
    for (int index = 0; index < kPageCount; ++index) MarkMenuItem(index, index == currentIndex);
    SetBackgroundColors(currentIndex);
    if (MyTankSelector::Instance) MyTankSelector::Instance->Fade(myTankSelector.at(currentIndex), kBarFadeSeconds);
    if (WealthBar::Instance) WealthBar::Instance->Fade(wealthBar.at(currentIndex), kBarFadeSeconds);
    if (StartSideMenu::Instance) StartSideMenu::Instance->Fade(startSideMenu.at(currentIndex));
}

void CanvasLounge::SetBackgroundColors(int playIndex) {
    TweenBackground(kBackgroundColors[playIndex], kBackgroundSeconds);
}

void CanvasLounge::TweenBackground(Color to, float seconds) {
    Tween::Cancel(backgroundTween);
    backgroundTween = Tween::Value(cameraUI, cameraUI->backgroundColor, to, seconds, [camera = cameraUI](Color color) {
                          camera->backgroundColor = color;
                      }).Id();
}

}  // namespace hb
