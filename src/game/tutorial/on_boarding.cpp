#include "game/tutorial/on_boarding.h"

#include "core/shell/page_message_box.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding_io.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/hud/bar_label_layout.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

enum TourStep : std::size_t { kEnemyBase, kEnemyDefences, kOwnSide, kHandOver };

constexpr Vec3 kEnemyBaseView{90, 0, 0};
constexpr Vec3 kEnemyDefencesView{33, 0, 0};
constexpr Vec3 kOwnSideView{-73, 0, 0};
constexpr float kBlinkSeconds = 0.33f;
/// A step of the tour shows once the camera has come this near to what it tells of, so that it takes its place among
/// the structures where they come to rest, not where they pass under it; and at the latest after this long.
constexpr float kTourSettled = 1.5f;
constexpr float kTourLongestFlight = 2.5f;

/// How far ahead of the tank the tap-here markers stand, and how much ground they keep clear of structures, so that
/// a tap meant for a target never lands on a marker.
constexpr float kTapHereAhead = 26;
constexpr float kTapHereLeast = 12;
constexpr float kTapHereClearance = 14;
constexpr float kTapHereStep = 2;
/// A tank this near has driven there.
constexpr float kTapHereReached = 6;
/// The farthest ahead a marker goes to stay off the tank's name, and how far the tank must go to have driven.
constexpr float kTapHereFarthest = 40;
constexpr float kTapHereStood = 1;
/// Canvas units that a marker keeps off the HUD.
constexpr float kTapHereOffTheHud = 12;
/// Canvas units that a marker moved on for a standing tank keeps off its name.
constexpr float kTapHereOffTheName = 24;

bool IsClearGround(Vec3 point) {
    bool clear = true;
    Interactable::OnEach([&](Interactable& each) {
        if (HasAny(each.type, TypeInteractable::Structure) &&
            Distance(Flat(each.object->Position()), point) < kTapHereClearance)
            clear = false;
    });
    return clear;
}

/// Where a marker, which stands on the overlay, lies on the screen, `margin` canvas units around it. The ring is
/// taken at its own size: its pulse does not count.
Area MarkerArea(SceneObject& marker, float margin) {
    const Area local = Rect::Of(&marker)->LocalArea();
    const Vec2 scale = Vec2(marker.Parent()->WorldScale());
    return {Vec2(marker.Position()) + (local.min - Vec2(margin)) * scale,
            Vec2(marker.Position()) + (local.max + Vec2(margin)) * scale};
}

/// Where a marker lies on the screen with what hangs from it, such as its label, which comes a moment after it.
Area MarkerWithLabelArea(SceneObject& marker, float margin) {
    Area area = MarkerArea(marker, margin);
    const Vec2 scale = Vec2(marker.Parent()->WorldScale());
    for (const Ref<SceneObject>& child : marker.Children()) {
        const Ref<Rect> rect = child->GetComponent<Rect>();
        if (!rect) continue;
        rect->Apply();
        const Vec2 at = Vec2(marker.Position()) + Vec2(child->LocalPosition()) * scale;
        const Area own = rect->LocalArea();
        area = {glm::min(area.min, at + (own.min - Vec2(margin)) * scale),
                glm::max(area.max, at + (own.max + Vec2(margin)) * scale)};
    }
    return area;
}

/// Whether a marker would lie over the HUD: the top bar with the clock, the minimap, the lag note or the buttons.
bool MeetsHud(SceneObject& marker) {
    std::vector<Area> hud = BarLabelLayout::TopBar();
    const std::vector<Area> controls = BarLabelLayout::Controls();
    hud.insert(hud.end(), controls.begin(), controls.end());
    // It keeps a little way below and above what it must not cover; beside it, it only keeps off.
    const Area own = MarkerWithLabelArea(marker, 0);
    const Vec2 margin(0, kTapHereOffTheHud * marker.Parent()->WorldScale().y);
    const Area ring{own.min - margin, own.max + margin};
    const Vec2 screen = Vec2(Screen::Size());
    const bool offScreen = ring.min.x < 0 || ring.min.y < 0 || ring.max.x > screen.x || ring.max.y > screen.y;
    return offScreen || std::ranges::any_of(hud, [&](const Area& part) { return BarLabelLayout::Overlap(ring, part); });
}

/// The tank has come to the marker once the marker would lie over the tank's name or health on the screen, or within
/// `margin` canvas units of them.
bool MeetsTankBar(SceneObject& marker, const InteractableTank& tank, float margin) {
    const auto bar = HealthBarManager::floatingBars.find(tank.nid);
    if (bar == HealthBarManager::floatingBars.end() || !bar->second.transform) return false;
    const std::optional<Area> ring = MarkerArea(marker, margin);
    const Ref<SceneObject> health = bar->second.transform->Find("HealthBar");
    if (!ring || !health || !health->IsActiveInHierarchy()) return false;
    std::vector<std::optional<Area>> parts{Canvas::ScreenAreaOf(*health, Rect::Of(health)->LocalArea())};
    const Ref<SceneObject> name = health->Find("Username");
    if (const Ref<Text> label = name ? name->GetComponent<Text>() : nullptr; label && !label->text.empty())
        parts.push_back(Canvas::ScreenAreaOf(*name, label->InkArea()));
    for (const std::optional<Area>& area : parts) {
        if (area && ring->min.x < area->max.x && area->min.x < ring->max.x && ring->min.y < area->max.y &&
            area->min.y < ring->max.y)
            return true;
    }
    return false;
}

}  // namespace

void OnBoarding::Describe(Bindings& bind) {
    HB_FIELDS(bind, background, gamneObjectSequenceOverlay, gamneObjectOverlay, tapHereCanvas);
    HB_ACTIONS(bind, TapSequence, TapClear);
}

void OnBoarding::OnDisable() {
    BaseBlink(false);
    DefenceBlink(false);
}

void OnBoarding::MessageWelcome() {
    const auto confirm = [self = Ref(this)](const std::string&) {
        PageMessageBox::Instance->Cancel();
        if (self) self->MessageWelcomeOkay();
    };
    PageMessageBox::Instance->Show({.title = "Welcome",
                                    .message = "To your first test flight",
                                    .onClick0 = confirm,
                                    .buttonActive = {0},
                                    .closeSameAsOkay = true});
}

void OnBoarding::MessageWelcomeOkay() {
    Interactable::OnEach([](Interactable& each) { HealthBarManager::Refresh(each.nid, each.HealthShare()); });
    TapSequence();
}

// A button takes touches whatever its image does, so the two are switched together.
void OnBoarding::SetBackgroundTakesTaps(bool takes) {
    background->GetComponent<Image>()->raycast = takes;
    background->GetComponent<Button>()->SetEnabled(takes);
}

void OnBoarding::TapSequence() {
    if (tapIndex > gamneObjectSequenceOverlay.size()) return;
    // The step that was read is done; the next one takes taps once it shows, so that none goes unread.
    SetBackgroundTakesTaps(false);
    for (const Ref<SceneObject>& panel : gamneObjectSequenceOverlay) panel->SetActive(false);
    tourStepDue = tapIndex < gamneObjectSequenceOverlay.size() ? std::optional(tapIndex) : std::nullopt;
    tourStepSince = Time::Now();
    RunTourStep();
    ++tapIndex;
    ShowTourStepOnceThere();
}

void OnBoarding::ShowTourStepOnceThere() {
    if (!tourStepDue) return;
    if (CameraManager::TravelLeft() > kTourSettled && Time::Now() - tourStepSince < kTourLongestFlight) return;
    gamneObjectSequenceOverlay.at(*tourStepDue)->SetActive(true);
    tourStepDue.reset();
    TakeTourTaps();
}

void OnBoarding::TakeTourTaps() {
    SetBackgroundTakesTaps(true);
    EventSystem::HoldPresses();
}

void OnBoarding::RunTourStep() {
    switch (tapIndex) {
        case kEnemyBase:
            BaseBlink(true);
            CameraManager::TravelToPosition(kEnemyBaseView);
            break;
        case kEnemyDefences:
            BaseBlink(false);
            DefenceBlink(true);
            CameraManager::TravelToPosition(kEnemyDefencesView);
            break;
        case kOwnSide:
            DefenceBlink(false);
            CameraManager::TravelToPosition(kOwnSideView);
            PageGame::GametimeSet(GameManager::gametime);
            break;
        case kHandOver:
            // The marker and the goal come up under the finger that tapped the tour away.
            EventSystem::HoldPresses();
            if (CameraManager::Instance) CameraManager::Instance->isCameraTraveling = false;
            ShowTapHere();
            SetHint(Hint::General, true);
            MiniMap::SetCanvasGroupAlpha(1);
            GameX::localPlayerHasControl = true;
            break;
        default: break;
    }
}

void OnBoarding::BaseBlink(bool on) { Blink(baseBlinkTweenId, {blinkMaterial}, on); }

void OnBoarding::DefenceBlink(bool on) { Blink(defenceBlinkTweenId, blinkMaterials, on); }

void OnBoarding::Blink(TweenId& tween, std::vector<MaterialPtr> materials, bool on) {
    std::erase(materials, nullptr);
    const auto write = [materials = std::move(materials)](float value) {
        for (const MaterialPtr& material : materials) material->SetFloat("_HitBlink", value);
    };
    Tween::Cancel(tween);
    write(0);
    if (on) tween = Tween::Value(this, 1.0f, 0.0f, kBlinkSeconds, write).SetLoop(Loop::PingPong).Id();
}

void OnBoarding::SetHint(Hint hint, bool shown) {
    std::erase(hintsWanted, hint);
    if (shown && !hintsOver) hintsWanted.push_back(hint);
    ShowNewestHint();
}

void OnBoarding::ShowNewestHint() {
    for (std::size_t panel = 0; panel < gamneObjectOverlay.size(); ++panel) {
        const bool newest = !hintsWanted.empty() && Bits(hintsWanted.back()) == panel;
        if (gamneObjectOverlay[panel]->IsActive() != newest) gamneObjectOverlay[panel]->SetActive(newest);
    }
}

void OnBoarding::ShowHintFor(Hint hint, float seconds, std::string_view name) {
    SetHint(hint, true);
    Invoke(name, seconds, [this, hint] { SetHint(hint, false); });
}

void OnBoarding::TapClear() {
    hintsOver = true;
    hintsWanted.clear();
    ShowNewestHint();
}

void OnBoarding::TextOverlay30Seconds(float delay) {
    gamneObjectSequenceOverlay.at(kOwnSide)->SetActive(false);
    // The hurry takes the last step's place, and a tap still hands the controls over.
    if (tourStepDue == kOwnSide) {
        tourStepDue.reset();
        TakeTourTaps();
    }
    ShowHintFor(Hint::ThirtySeconds, delay, "TextOverlay30SecondsDelay");
}

void OnBoarding::TextOverlayAbilities() { ButtonAbilityBar::SetAlpha(1); }

void OnBoarding::UnhideTapHereCanvas() {
    for (const Ref<SceneObject>& marker : tapHereCanvas->Children()) marker->SetActive(true);
}

void OnBoarding::ShowTapHere() {
    if (!LocalPlayer::tank) return;
    PlaceTapHere();
    tapHereCanvas->SetActive(true);
    OnLateUpdate();
}

bool OnBoarding::PlaceTapHere(const std::function<bool(Vec3)>& clearOnScreen) {
    const Vec3 from = Flat(LocalPlayer::tank->object->Position());
    const Ref<Interactable> enemyBase = OnBoardingIO::Instance ? OnBoardingIO::Instance->enemyBase : nullptr;
    const Vec3 ahead =
        enemyBase ? Normalized(Flat(enemyBase->object->Position()) - from) : Flat(LocalPlayer::tank->object->Forward());
    float distance = kTapHereAhead;
    const auto fits = [&](Vec3 ground) { return IsClearGround(ground) && (!clearOnScreen || clearOnScreen(ground)); };
    while (distance > kTapHereLeast && !fits(from + ahead * distance)) distance -= kTapHereStep;
    tapHereGround = from + ahead * distance;
    tapHereAhead = ahead;
    tapHereFrom = from;
    return fits(tapHereGround);
}

void OnBoarding::OnLateUpdate() {
    ShowTourStepOnceThere();
    if (!tapHereCanvas || !tapHereCanvas->IsActive()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (LocalPlayer::tank && Distance(Flat(LocalPlayer::tank->object->Position()), tapHereGround) < kTapHereReached) {
        tapHereCanvas->SetActive(false);
        return;
    }
    const auto place = [&] {
        const Vec3 screen = camera->WorldToScreenPoint(tapHereGround);
        for (const Ref<SceneObject>& marker : tapHereCanvas->Children())
            marker->SetPosition(Vec3(screen.x, screen.y, 0));
    };
    const auto meets = [&](float margin) {
        return LocalPlayer::tank && std::ranges::any_of(tapHereCanvas->Children(), [&](const Ref<SceneObject>& marker) {
                   return marker->IsActive() && MeetsTankBar(*marker, *LocalPlayer::tank, margin);
               });
    };
    place();
    // A tank that drives away from the marker, back to its own side, can leave it under the clock or the minimap: it
    // comes again ahead of the tank then, where the HUD leaves it free. Where there is no such place, as while the
    // camera comes back from the tour, it hides until there is.
    const auto meetsHud = [&] {
        return std::ranges::any_of(tapHereCanvas->Children(), [&](const Ref<SceneObject>& marker) {
            return marker->IsActive() && MeetsHud(*marker);
        });
    };
    bool clear = !meetsHud();
    if (!clear) {
        const Vec3 was = tapHereGround;
        const Vec3 wasAhead = tapHereAhead;
        const Vec3 wasFrom = tapHereFrom;
        clear = PlaceTapHere([&](Vec3 ground) {
            tapHereGround = ground;
            place();
            return !meetsHud();
        });
        if (!clear) std::tie(tapHereGround, tapHereAhead, tapHereFrom) = std::tuple(was, wasAhead, wasFrom);
        place();
    }
    if (const Ref<CanvasGroup> group = tapHereCanvas->GetComponent<CanvasGroup>()) {
        group->alpha = clear ? 1 : 0;
        group->blocksRaycasts = clear;
    }
    if (!clear) return;
    // The tank's name floats ahead of it on the screen, and so reaches the marker first: the marker goes then. Where
    // the overlay is large against the arena, as on a wide screen, or while the camera comes back from the tour, the
    // marker can reach the name of a tank that stands: it moves on ahead then, to a little way off the name.
    if (!meets(0)) return;
    const bool stood = Distance(Flat(LocalPlayer::tank->object->Position()), tapHereFrom) < kTapHereStood;
    while (stood && meets(kTapHereOffTheName)) {
        const Vec3 farther = tapHereGround + tapHereAhead * kTapHereStep;
        if (Distance(farther, tapHereFrom) > kTapHereFarthest || !IsClearGround(farther)) break;
        tapHereGround = farther;
        place();
    }
    if (meets(0)) tapHereCanvas->SetActive(false);
}

}  // namespace hb
