#include "game/tutorial/on_boarding.h"

#include "core/shell/page_message_box.h"
#include "game/game_x.h"
#include "game/interactable/interactable.h"
#include "game/match/game_manager.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "presentation/camera/camera_manager.h"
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
    SetBackgroundTakesTaps(true);
}

// A button takes touches whatever its image does, so the two are switched together.
void OnBoarding::SetBackgroundTakesTaps(bool takes) {
    background->GetComponent<Image>()->raycast = takes;
    background->GetComponent<Button>()->SetEnabled(takes);
}

void OnBoarding::TapSequence() {
    if (tapIndex > gamneObjectSequenceOverlay.size()) return;
    for (std::size_t panel = 0; panel < gamneObjectSequenceOverlay.size(); ++panel) {
        gamneObjectSequenceOverlay[panel]->SetActive(panel == tapIndex);
    }
    RunTourStep();
    ++tapIndex;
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
            SetBackgroundTakesTaps(false);
            if (CameraManager::Instance) CameraManager::Instance->isCameraTraveling = false;
            tapHereCanvas->SetActive(true);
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

void OnBoarding::SetHint(Hint hint, bool shown) { gamneObjectOverlay.at(Bits(hint))->SetActive(shown); }

void OnBoarding::ShowHintFor(Hint hint, float seconds, std::string_view name) {
    SetHint(hint, true);
    Invoke(name, seconds, [this, hint] { SetHint(hint, false); });
}

void OnBoarding::TapClear() {
    for (const Ref<SceneObject>& panel : gamneObjectOverlay) panel->SetActive(false);
}

void OnBoarding::TextOverlay30Seconds(float delay) {
    gamneObjectSequenceOverlay.at(kOwnSide)->SetActive(false);
    ShowHintFor(Hint::ThirtySeconds, delay, "TextOverlay30SecondsDelay");
}

void OnBoarding::TextOverlayAbilities() { ButtonAbilityBar::SetAlpha(1); }

void OnBoarding::UnhideTapHereCanvas() {
    for (const Ref<SceneObject>& marker : tapHereCanvas->Children()) marker->SetActive(true);
}

}  // namespace hb
