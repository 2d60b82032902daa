#include "lounge/settings/page_my_settings.h"

#include <cmath>

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login_services.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "core/shell/window_fit.h"
#include "core/web/lounge_reply.h"
#include "core/web/web_request.h"
#include "game/game_x.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/settings/page_credits.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/audio/audio.h"
#include "platform/io/build_info.h"
#include "platform/io/json.h"
#include "platform/io/local_store.h"
#include "platform/io/log.h"
#include "platform/io/records.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"

namespace hb {
namespace {

constexpr const char* kVolumeKey = "MyVol";
constexpr const char* kGfxKey = "MyGFX";
constexpr const char* kFpsKey = "MyFPS";
constexpr float kScaleInSeconds = 0.3F;
/// Displays bigger than this draw at a lower resolution with low graphics.
constexpr int kBigDisplayPixels = 1200;
constexpr float kLowResolutionShare = 0.75F;
constexpr int kBackSound = 0;
constexpr int kConfirmSound = 5;
constexpr const char* kSubmit = "PageSettings.Submit()";

struct DetailLevels {
    uint8_t meshLevel, materialLevel, meshLevelLounge, materialLevelLounge;
};
constexpr DetailLevels kDetailLevels[] = {{1, 1, 2, 1}, {1, 1, 2, 2}, {1, 2, 2, 2}};
constexpr const char* kGfxCaptions[] = {"GFX Quality: Low", "GFX Quality: Medium", "GFX Quality: High"};
constexpr const char* kFpsCaptions[] = {"FPS: 30", "FPS: 60"};

}  // namespace

void PageMySettings::Describe(Bindings& bind) {
    HB_FIELDS(bind, username, inputUsername, versionNumber, textVolume, textGFX, textFPS, sliderVolume, sliderGFX,
              sliderFPS, window, pageCredits, buttonSave);
    HB_ACTIONS(bind, SetSliderVolume, SetSliderGFX, SetSliderFPS, Close, Submit, OpenCredits);
}

void PageMySettings::Set() {
    SetVolume(-1);
    SetGFX(-1);
    SetFPS(-1);
}

float PageMySettings::SetVolume(float value) {
    if (value >= 0) {
        _vol = value;
    } else if (LocalStore::HasKey(kVolumeKey)) {
        _vol = LocalStore::GetFloat(kVolumeKey);
    }
    Audio2D::masterVolume = _vol;
    Audio::SetListenerVolume(_vol);
    return _vol;
}

float PageMySettings::SetGFX(float value) {
    if (value >= 0) {
        _gfx = static_cast<int32_t>(value);
    } else if (LocalStore::HasKey(kGfxKey)) {
        _gfx = LocalStore::GetInt(kGfxKey);
        Quality::SetLevel(_gfx);
    }
    ApplyDetailLevels(_gfx);
    return static_cast<float>(_gfx);
}

void PageMySettings::ApplyDetailLevels(int32_t gfx) {
    if (gfx < 0 || gfx > 2) return;
    const DetailLevels& levels = kDetailLevels[gfx];
    GameX::meshLevel = levels.meshLevel;
    GameX::materialLevel = levels.materialLevel;
    GameX::meshLevelLounge = levels.meshLevelLounge;
    GameX::materialLevelLounge = levels.materialLevelLounge;
    if (gfx == 0 && (Screen::Width() > kBigDisplayPixels || Screen::Height() > kBigDisplayPixels)) {
        Quality::SetRenderScale(kLowResolutionShare);
    }
}

int32_t PageMySettings::SetFPS(int32_t value) {
    if (value >= 0) {
        _fps = value;
    } else if (LocalStore::HasKey(kFpsKey)) {
        _fps = LocalStore::GetInt(kFpsKey);
    }
    Quality::SetTargetFrameRate(_fps != 0 ? 60 : 30);
    return _fps;
}

void PageMySettings::OnCreate() {
    username->SetActive(LoginServices::Provider == AuthService::Provider::QUILLMOOR);
    window->SetLocalScale(Vec3(kHiddenScale));
    versionNumber->text = std::string(BuildInfo::kVersion) + " (Server " + ToText(GameX::build) + ")";
}

void PageMySettings::OnEnable() {
    // A refusal told over the lounge after the window went is stale once it is open again: the field shows the
    // saved name.
    MessageManager::Settle(kSubmit);
    Tween::Scale(window, WindowScaleBetweenBars(*window), kScaleInSeconds).SetEase(Ease::OutSine);
    swipeDirection = CanvasManager::swipeDirection;
    CanvasManager::LockSwipe();
    // An edit that was not taken is dropped: the field shows the saved name.
    inputUsername->SetText(Data::user.username);
    refusedName.reset();
    SetSliderVolume(false);
    SetSliderGFX(false);
    SetSliderFPS(false);
    buttonSave->SetActive(true);
}

void PageMySettings::OnDisable() {
    // What the window answered is stale once it has gone, however it went.
    MessageManager::Settle(kSubmit);
    Tween::CancelAll(window);
    CanvasManager::ReleaseSwipe(swipeDirection);
    window->SetLocalScale(Vec3(kHiddenScale));
}

void PageMySettings::SetSliderVolume(bool sliderInput) {
    const float volume = SetVolume(sliderInput ? sliderVolume->Value() : -1);
    sliderVolume->SetValueWithoutNotify(volume);
    textVolume->text = "Master Volume: " + ToText(static_cast<int32_t>(volume * 100));
}

void PageMySettings::SetSliderGFX(bool sliderInput) {
    const int32_t gfx = static_cast<int32_t>(SetGFX(sliderInput ? sliderGFX->Value() : -1));
    sliderGFX->SetValueWithoutNotify(static_cast<float>(gfx));
    if (gfx >= 0 && gfx <= 2) textGFX->text = kGfxCaptions[gfx];
}

void PageMySettings::SetSliderFPS(bool sliderInput) {
    const int32_t fps = SetFPS(sliderInput ? static_cast<int32_t>(sliderFPS->Value()) : -1);
    sliderFPS->SetValueWithoutNotify(static_cast<float>(fps));
    if (fps == 0 || fps == 1) textFPS->text = kFpsCaptions[fps];
}

// The on-screen keyboard is never held open by this window, so closing always saves, and always closes: what the
// server does not take, a refused name above all, is dropped, and the field shows the saved name next time.
void PageMySettings::Close() { Save(true); }

Task<> PageMySettings::Submit() { return Save(false); }

void PageMySettings::Hide() { object->SetActive(false); }

Task<> PageMySettings::Save(bool closing) {
    const std::string typed = inputUsername->GetText();
    // Leaving with the very name that the server refused, the player was told why it is dropped, however long ago:
    // it is not asked for again, so no second refusal turns up over the page under the window once it has gone.
    const bool dropsRefusedName = closing && refusedName == typed;
    const bool sendsName = typed != Data::user.username && !dropsRefusedName;
    // A new try makes the answer to the last one stale.
    MessageManager::Settle(kSubmit);
    buttonSave->SetActive(false);
    HttpForm form;
    bool changed = false;
    if (sendsName) {
        form.Add("username", typed);
        changed = true;
    }
    if (!LocalStore::HasKey(kVolumeKey) || LocalStore::GetFloat(kVolumeKey) != _vol) {
        LocalStore::SetFloat(kVolumeKey, _vol);
        form.Add("vol", static_cast<int32_t>(_vol * 100));
        changed = true;
    }
    if (!LocalStore::HasKey(kFpsKey) || LocalStore::GetInt(kFpsKey) != _fps) {
        LocalStore::SetInt(kFpsKey, _fps);
        form.Add("fps", _fps);
        changed = true;
    }
    if (!LocalStore::HasKey(kGfxKey) || LocalStore::GetInt(kGfxKey) != _gfx) {
        LocalStore::SetInt(kGfxKey, _gfx);
        Quality::SetLevel(_gfx);
        form.Add("gfx", _gfx);
        changed = true;
    }
    if (!changed) {
        Audio2D::PlayOneShot(kBackSound);
        Hide();
        co_return;
    }

    const WebReply reply = co_await Post(WebRequest::ToGameApi("/settings", std::move(form)));
    if (!IsAlive()) co_return;
    // A player who was leaving has left before the answer shows: a refusal of what they left with is told over the
    // lounge, and outlives the window.
    if (closing) Hide();
    if (reply.IsTransportError()) {
        buttonSave->SetActive(true);
        CanvasManager::Error(reply.error + " " + kSubmit);
        co_return;
    }
    if (reply.IsUnreadable()) {
        // Logged on its way; like a refusal, it changes nothing.
        buttonSave->SetActive(true);
        co_return;
    }
    if (!reply.IsComplete()) {
        // The window stays, without its button, unless the player was leaving it; closing it tries again.
        Log::Error("Error: PageSettings.Submit() - too many attempts");
        co_return;
    }
    // A refused name, or a reply with nothing in it, changes nothing and leaves the window open to try again.
    if (Trim(reply.text).empty()) {
        Debug::LogWarning("EMPTY PageSettings.Submit()");
        buttonSave->SetActive(true);
        co_return;
    }
    const std::optional<Json> json = ReadLoungeReply(reply.text, kSubmit, nullptr);
    if (!json && sendsName && MessageManager::Answering(kSubmit)) refusedName = typed;
    DataUser merged = Data::user;
    if (!json || !MergeReply(*json, merged, kSubmit)) {
        buttonSave->SetActive(true);
        co_return;
    }
    merged.msg.clear();
    // A new name shows at once wherever the player's own name is shown.
    Data::SetUser(std::move(merged));
    Audio2D::PlayOneShot(kConfirmSound);
    Hide();
}

void PageMySettings::OpenCredits() {
    // The window's own lock is what it gives back as it hides, so the lounge stays held while the credits show.
    swipeDirection = CanvasManager::swipeDirection;
    CanvasManager::swipeDirection = SwipeDirection::Locked;
    PageCredits::loungeIndex = CanvasLounge::currentIndex;
    if (CanvasLounge::Instance) CanvasLounge::Instance->RotateCameraAngleByIndex(0, true, false);
    if (MyTankSelector::Instance) MyTankSelector::Instance->Fade(false, 0);
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(false);
    if (WealthBar::Instance) WealthBar::Instance->SetActive(false);
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(false);
    if (pageCredits) pageCredits->Open();
    Hide();
}

}  // namespace hb
