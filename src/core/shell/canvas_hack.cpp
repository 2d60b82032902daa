/*
 * Shifts or resizes single page elements to suit the screen's shape. Band() sorts the
 * height-to-width ratio into one of four bands, and Pick() takes that band's value from a table,
 * or a fallback that leaves the layout alone. The notch corrections apply to band 0 only.
 */
#include "core/shell/canvas_hack.h"

#include "platform/render/screen.h"

namespace hb {
namespace {

template <class T>
T Pick(const CanvasHack::PerBand<T>& values, T otherwise) {
    const std::optional<size_t> band = CanvasHack::Band();
    return band ? values[*band] : otherwise;
}

}  // namespace

// Taken afresh from the screen size on each call: 540x960 gives 1.78, so band 1.
std::optional<size_t> CanvasHack::Band() {
    const float heightRatio = Screen::Size().y / Screen::Size().x;
    if (heightRatio > 2.15F) return 0;
    if (heightRatio > 1.75F) return 1;
    if (heightRatio > 1.55F) return 2;
    if (heightRatio < 1.35F) return 3;
    // The comparisons are strict, so exactly 1.35 and 1.55 end here too.
    return std::nullopt;
}

void CanvasHack::SetY(Ref<Rect> rect, const PerBand<float>& y) {
    rect->SetAnchoredY(Pick(y, rect->AnchoredPosition().y));
}

void CanvasHack::ClearNotch(Ref<Rect> rect) {
    // Relative to the present position, so a second call would move the element down another 64.
    if (HasNotch()) rect->SetAnchoredY(rect->AnchoredPosition().y - kNotch);
}

float CanvasHack::PageRotate(float offset) { return offset + Pick<float>({340, 180, 140, 100}, 0); }

void CanvasHack::CameraHack(Ref<Rect> rectCamera) {
    // Without a band the camera rect keeps its x as well, which is otherwise set to 0.
    if (Band()) rectCamera->SetAnchoredPosition({0, Pick<float>({-92, -108, -103, -98}, 0)});
}

void CanvasHack::PageStart(Ref<Rect> rect) { SetY(rect, {33, 147, 191, 222}); }

int32_t CanvasHack::PageGarage(Ref<Rect> rectMenuTankSkins) {
    SetY(rectMenuTankSkins, {53, 191, 230, 272});
    return HasNotch() ? 400 : 316;
}

void CanvasHack::AbilityProgression(Ref<Rect> rectPlayerAndTank, Ref<Rect> rectAbilities) {
    SetY(rectPlayerAndTank, {171, 171, 153, 152});
    SetY(rectAbilities, {-380, -287, -258, -247});
}

void CanvasHack::PageSocial(Ref<Rect> rectTabs, Ref<Rect> rectPages) {
    rectTabs->SetAnchoredX(334);
    rectPages->SetSizeDelta(Pick<Vec2>({{{392, 816}, {400, 704}, {432, 659}, {506, 607}}}, rectPages->SizeDelta()));
}

void CanvasHack::PageGame(Ref<Rect> topBarRect, Ref<Rect> abilityBarRect) {
    ClearNotch(topBarRect);
    // Adds to the present height, so this too must run only once per rect.
    abilityBarRect->SetSizeDelta(abilityBarRect->SizeDelta() + Vec2(0, Pick<float>({64, 64, 0, 0}, 0)));
}

void CanvasHack::WealthBar(Ref<Rect> rect, Ref<SceneObject> hackBlackTopBar) {
    ClearNotch(rect);
    if (!HasNotch()) hackBlackTopBar->Destroy();
}

void CanvasHack::CanvasManager(Ref<Rect> rectLoungeMenu) {
    if (HasNotch()) rectLoungeMenu->SetSizeDelta({rectLoungeMenu->SizeDelta().x, 160});
}

}  // namespace hb
