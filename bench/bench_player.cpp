#include "bench/bench_player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "abilities/framework/ability.h"
#include "backend/coordinator/game_coordinator.h"
#include "core/settings.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_pre_game.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/input/input.h"
#include "platform/io/http_client.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "presentation/hud/button_ability.h"

namespace hb::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// The real time that a frame on the fixed pace waits for web replies.
constexpr int kWebPatienceMs = 10'000;
/// A player taps about twice a second, and holds the finger down for a few frames.
constexpr int kFramesBetweenTaps = 33;
constexpr int kTapFrames = 3;
/// From this near a tank fights what it sees; farther off, a tap this far ahead keeps it driving.
constexpr float kReach = 28;
constexpr float kStride = 20;

std::optional<Vec2> OnScreen(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec3 screen = camera->WorldToScreenPoint(point);
    const Vec2 size = Screen::Size();
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) return {};
    return Vec2{screen.x, screen.y};
}

/// The middle of an element of a canvas on the screen.
std::optional<Vec2> OnScreen(const SceneObject& element) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    const Ref<Rect> rect = element.GetComponent<Rect>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !rect) return {};
    return canvas->WorldToScreen(element.TransformPoint(Vec3(rect->LocalArea().Center(), 0)));
}

/// The button of an ability of the local tank that can be used now.
Ref<ButtonAbility> ReadyButton() {
    for (const auto& [id, button] : Ability::buttons) {
        if (button && button->id != ButtonAbility::kPassiveId && button->ability && button->ability->IsUsable() &&
            button->object->IsActive()) {
            return button;
        }
    }
    return nullptr;
}

/// A move order would break the cast off.
bool IsCasting() {
    return std::ranges::any_of(Ability::buttons, [](const auto& entry) {
        return entry.second && entry.second->ability && entry.second->ability->State() == AbilityState::Casting;
    });
}

Ref<Interactable> NearestEnemyTank(const InteractableTank& tank) {
    float range = kReach;
    Ref<Interactable> nearest;
    for (const Ref<Interactable>& item : Interactable::All()) {
        if (!Extensions::IsAliveEnemy(item, tank.team) || !Extensions::IsType(item, TypeInteractable::Tank)) continue;
        const float distance = Distance(item->object->Position(), tank.object->Position());
        if (distance < range) range = distance, nearest = item;
    }
    return nearest;
}

}  // namespace

BenchPlayer::BenchPlayer(const std::filesystem::path& folder, const std::filesystem::path& dataDir,
                         StandInProcess::Hooks hooks) {
    Clock::UseVirtual();
    standIn.emplace(
        standin::StandInOptions{
            .stateDir = folder / "standin", .dataDir = dataDir, .account = "veteran", .record = false},
        std::move(hooks));
    const standin::Ports ports = standIn->BoundPorts();
    settings::dataDir.value = folder / "client";
    settings::webPort.value = ports.web;
    settings::adminPort.value = ports.admin;
    settings::debugUrl.value = fmt::format("http://127.0.0.1:{}", ports.debug);
}

// The client signs out while the stand-in still answers its web requests.
BenchPlayer::~BenchPlayer() {
    client.reset();
    application.reset();
}

void BenchPlayer::Start() {
    application.emplace(
        ApplicationOptions{.width = kWidth, .height = kHeight, .offscreen = true, .loopbackSound = true});
    application->SetDrawing(false);
    lastFrame = Steady::now();
    client.emplace();
}

double BenchPlayer::Step(Pace pace) {
    const Steady::time_point now = Steady::now();
    if (pace == Pace::Fixed) {
        // Time runs faster than real time here, so replies are waited for, unless one has outlasted the patience.
        if (!webStalled) HttpClient::Drain(kWebPatienceMs);
        webStalled = HttpClient::InFlight() > 0;
        services = standIn->Step(kFixedStepMilliseconds);
    } else {
        services = standIn->Step(std::chrono::duration<double, std::milli>(now - lastFrame).count());
    }
    lastFrame = now;
    if (afterServices) afterServices();
    PilotTap();
    const Steady::time_point begin = Steady::now();
    application->Step();
    return std::chrono::duration<double, std::milli>(Steady::now() - begin).count();
}

void BenchPlayer::RunUntil(const std::string& what, const std::function<bool()>& done, double seconds, Pace pace) {
    const double until = Clock::Seconds() + seconds;
    while (!done()) {
        if (Clock::Seconds() > until) throw std::runtime_error("Timed out waiting for " + what);
        Step(pace);
    }
}

void BenchPlayer::Run(double seconds) {
    const double until = Clock::Seconds() + seconds;
    while (Clock::Seconds() < until) Step();
}

void BenchPlayer::Pilot() { pilotFrame = 1; }

void BenchPlayer::PilotTap() {
    if (pilotFrame == 0) return;
    if (finger && pilotFrame % kFramesBetweenTaps == kTapFrames) InputFeed::Release(*std::exchange(finger, {}));
    if (pilotFrame++ % kFramesBetweenTaps != 0) return;
    const Ref<InteractableTank> tank = LocalPlayer::tank;
    if (!Extensions::IsAlive(tank) || IsCasting()) return;
    const Vec3 from = tank->object->Position();
    const Ref<Interactable> enemy = NearestEnemyTank(*tank);
    // Near an enemy it uses every ability that is ready, by its button; one that asks where is aimed at the enemy.
    if (enemy && !ButtonAbility::activeButton) {
        if (const Ref<ButtonAbility> button = ReadyButton(); button && (finger = OnScreen(*button->object))) {
            return InputFeed::Press(*finger);
        }
    }
    if (enemy && tank->targetNid == enemy->nid && !ButtonAbility::activeButton) return;
    const Vec3 point = enemy ? enemy->object->Position() : from + Normalized(Flat(-from)) * kStride;
    if ((finger = OnScreen(point))) InputFeed::Press(*finger);
}

bool BenchPlayer::LoungeShown() {
    return CanvasLounge::Instance && CanvasManager::loungeMenu && CanvasManager::loungeMenu->IsActive();
}

bool BenchPlayer::InLounge() { return LoungeShown() && CanvasManager::logoRemovedAfterFXPoolLoaded; }

bool BenchPlayer::ArenaShown() {
    return LocalPlayer::tank && PagePreGame::Instance && !PagePreGame::Instance->object->IsActive();
}

}  // namespace hb::bench
