#include "tests/journeys/hud_checks.h"

#include <gmock/gmock.h>

#include <functional>

#include "core/shell/message_manager.h"
#include "core/shell/page_message_box.h"
#include "devtools/debug/developer_tools.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/markup.h"
#include "presentation/hud/bar_label_layout.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/floating_text.h"
#include "presentation/hud/floating_text_manager.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/hud/mini_map_image.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/follow_players.h"
#include "presentation/pages/joined_player.h"
#include "presentation/pages/joined_players.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_base_healing.h"
#include "presentation/pages/page_game_fly_side_text.h"
#include "presentation/pages/page_game_respawn.h"
#include "presentation/pages/page_game_status.h"
#include "presentation/pages/page_game_waittime.h"
#include "tests/journeys/match_journey.h"
#include "tests/support/journey_driver.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

/// Screen pixels to a unit of an element's own space: a page may be scaled below its canvas to fit the screen.
float PixelsPerUnit(const SceneObject& element) {
    const std::optional<Area> unit = Canvas::ScreenAreaOf(element, {{0, 0}, {1, 1}});
    return unit ? unit->Size().x : Screen::Size().x / Canvas::kWidth;
}

/// The labels of the overlay, with where their letters lie.
std::vector<std::pair<Ref<Text>, Area>> OverlayInks(const Ref<SceneObject>& within) {
    std::vector<std::pair<Ref<Text>, Area>> inks;
    for (const Ref<Text>& label : ShownLabels()) {
        if (label->object->GetComponentInParent<Canvas>()->mode != CanvasMode::Overlay) continue;
        if (within && !label->object->IsWithin(within)) continue;
        if (const std::optional<Area> ink = InkOnScreen(*label)) inks.emplace_back(label, *ink);
    }
    return inks;
}

bool SameHue(Color one, Color other) {
    return glm::distance(Vec3(one.r, one.g, one.b), Vec3(other.r, other.g, other.b)) < 0.02F;
}

Area Merged(const Area& one, const Area& other) { return {glm::min(one.min, other.min), glm::max(one.max, other.max)}; }

/// Where a part of the HUD shows: a holder that draws nothing itself, such as the leaderboard's column, lies where its
/// shown children do.
std::optional<Area> HudPartAreaOf(SceneObject& part) {
    if (part.GetComponent<Graphic>() || part.Children().empty()) return ShownAreaOf(part);
    std::optional<Area> area;
    for (const Ref<SceneObject>& child : part.Children()) {
        const std::optional<Area> shown = IsShown(*child) ? HudPartAreaOf(*child) : std::nullopt;
        if (shown) area = area ? Merged(*area, *shown) : *shown;
    }
    return area;
}

/// The shown labels with letters under an element.
std::vector<Ref<Text>> LabelsWithin(SceneObject& element) {
    std::vector<Ref<Text>> labels;
    for (const Ref<Text>& label : element.GetComponentsInChildren<Text>()) {
        if (!label->PlainText().empty() && label->IsEnabled() && IsShown(*label->object)) labels.push_back(label);
    }
    return labels;
}

/// The passing panels of the HUD: the tutorial's tour steps and hints, the toast, the banner, the respawn count, the
/// healing note and the kill banner.
std::vector<Ref<SceneObject>> PassingPanels() {
    std::vector<Ref<SceneObject>> panels;
    if (OnBoarding::Instance) {
        for (const Ref<SceneObject>& step : OnBoarding::Instance->gamneObjectSequenceOverlay) panels.push_back(step);
        for (const Ref<SceneObject>& hint : OnBoarding::Instance->gamneObjectOverlay) panels.push_back(hint);
    }
    if (MessageManager::instance) panels.push_back(MessageManager::instance->object);
    if (PageGameStatus::Instance && PageGameStatus::Instance->text->IsEnabled() &&
        !PageGameStatus::Instance->text->text.empty())
        panels.push_back(PageGameStatus::Instance->text->object);
    if (PageGame::pageGameWaittime && PageGame::pageGameWaittime->object->IsActiveInHierarchy() &&
        !PageGame::pageGameWaittime->text->text.empty())
        panels.push_back(PageGame::pageGameWaittime->text->object);
    if (PageGameRespawn::Instance) panels.push_back(PageGameRespawn::Instance->object);
    if (PageGameBaseHealing::Instance) panels.push_back(PageGameBaseHealing::Instance->object);
    if (PageGameFlySideText::Instance) panels.push_back(PageGameFlySideText::Instance->object->Find("Banner"));
    std::erase(panels, nullptr);
    return panels;
}

/// Where a panel lies on the screen, with what hangs from its edges, such as the tour's button.
std::optional<Area> PanelAreaOf(SceneObject& panel) {
    std::optional<Area> area = ShownAreaOf(panel);
    if (!area) return area;
    // A bare line of text, such as the banner, covers only where its letters are.
    const Ref<Text> label = panel.GetComponent<Image>() ? nullptr : panel.GetComponent<Text>();
    if (label && !label->PlainText().empty()) area = InkOnScreen(*label);
    if (!area) return area;
    for (const Ref<SceneObject>& child : panel.Children()) {
        if (const std::optional<Area> part = ShownAreaOf(*child)) area = Merged(*area, *part);
    }
    return area;
}

/// The shown parts of the top bar; a bare holder, such as the leaderboard's column, counts by the rows it shows.
std::vector<std::pair<std::string, Area>> TopBarParts() {
    std::vector<std::pair<std::string, Area>> parts;
    if (!PageGame::Instance || !PageGame::Instance->topBar->object->IsActiveInHierarchy()) return parts;
    for (const Ref<SceneObject>& part : PageGame::Instance->topBar->object->Children()) {
        if (const std::optional<Area> area = HudPartAreaOf(*part))
            parts.emplace_back("the top bar's " + part->name, *area);
    }
    return parts;
}

/// The ability bar, and the follow list that takes its place at the foot of the screen, where they show.
std::vector<std::pair<std::string, Area>> TheFoot() {
    std::vector<std::pair<std::string, Area>> foot;
    if (PageGame::Instance) {
        if (const std::optional<Area> area = ShownAreaOf(*PageGame::Instance->abilityBar))
            foot.emplace_back("the ability bar", *area);
    }
    if (PageGameStatus::Instance && PageGameStatus::Instance->followPlayers) {
        if (const std::optional<Area> area = ShownAreaOf(*PageGameStatus::Instance->followPlayers->object))
            foot.emplace_back("the follow list", *area);
    }
    return foot;
}

/// Whether a panel has a place, straight above or below where it is, between the top bar and the foot of the screen,
/// where it covers none of `avoid` and keeps `gap` from each. The ability bar holds the foot also while it is faded
/// out, as in the tutorial until it is needed: no panel takes its place only to leave it when it comes.
bool HasRoomFor(const Area& panel, const std::vector<Area>& avoid, float gap) {
    float low = 0;
    float high = Screen::Size().y;
    for (const auto& [what, foot] : TheFoot()) low = std::max(low, foot.max.y + gap);
    if (PageGame::Instance) {
        for (const Vec2& corner : {Vec2(0), Vec2(1)}) {
            if (const std::optional<Vec2> at = ScreenPositionOf(*PageGame::Instance->abilityBar, corner))
                low = std::max(low, at->y + gap);
        }
    }
    const std::optional<Area> top =
        PageGame::Instance ? ShownAreaOf(*PageGame::Instance->topBar->object) : std::nullopt;
    if (top) high = top->min.y - gap;
    for (float y = low; y + panel.Size().y <= high; ++y) {
        const Area place{{panel.min.x, y}, {panel.max.x, y + panel.Size().y}};
        if (std::ranges::none_of(avoid, [&](const Area& other) { return Covers(place, other, Vec2(0, gap)); }))
            return true;
    }
    return false;
}

/// Where a bar's health and name are drawn, on the screen or off it; none while the health is hidden or shrunk away.
std::optional<Area> DrawnBarOf(const FloatingBarList& bar) {
    const Ref<SceneObject> health = bar.transform->Find("HealthBar");
    if (!health->IsActiveInHierarchy() || health->WorldScale().x == 0) return std::nullopt;
    const std::optional<Vec2> low = ScreenPositionOf(*health, {0, 0});
    const std::optional<Vec2> high = ScreenPositionOf(*health, {1, 1});
    if (!low || !high) return std::nullopt;
    const Area area{glm::min(*low, *high), glm::max(*low, *high)};
    const Ref<Text> username = health->Find("Username")->GetComponent<Text>();
    const std::optional<Area> ink = username->text.empty() ? std::nullopt : InkOnScreen(*username);
    return ink ? Merged(area, *ink) : area;
}

/// Where a tank's emote is drawn; none while it shows none, or it is shrunk away with its bar.
std::optional<Area> EmoteAreaOf(const FloatingBarList& bar) {
    if (!bar.emote || bar.emote->object->WorldScale().x == 0) return std::nullopt;
    return ShownAreaOf(*bar.emote->object);
}

/// Where the player's own tank shows on the screen, while it lives: the whole of it, down to its lower edge.
std::optional<Area> OwnTankBody() {
    if (!Extensions::IsAlive(LocalPlayer::tank)) return std::nullopt;
    return BarLabelLayout::BodyOf(*LocalPlayer::tank->object);
}

/// Where the minimap shows what it has to show: the arena's picture, without the see-through corners of its square,
/// and every shown dot, wherever it lies.
std::optional<Area> MiniMapMarks() {
    const Ref<MiniMapImage> picture = MiniMap::Instance ? MiniMap::Instance->miniMapImage : nullptr;
    if (!picture || !IsShown(*picture->object)) return std::nullopt;
    const Area whole = Rect::Of(picture->object)->LocalArea();
    std::optional<Area> marks =
        Canvas::ScreenAreaOf(*picture->object, {whole.At(picture->drawn.min), whole.At(picture->drawn.max)});
    for (const auto& [nid, dot] : MiniMap::Instance->dots) {
        const std::optional<Area> area = dot ? ShownAreaOf(*dot->object) : std::nullopt;
        if (area) marks = marks ? Merged(*marks, *area) : *area;
    }
    return marks;
}

/// The minimap and the lag note, where they show.
std::vector<std::pair<std::string, Area>> HangingBelowTheTopBar() {
    std::vector<std::pair<std::string, Area>> parts;
    const auto add = [&](const std::string& what, const Ref<SceneObject>& element) {
        const Ref<CanvasGroup> group = element ? element->GetComponentInParent<CanvasGroup>() : nullptr;
        if (group && group->alpha < 0.1F) return;
        std::optional<Area> area = element ? ShownAreaOf(*element) : std::nullopt;
        // The minimap by what it shows, and by the ground under it, where it has one.
        if (area && element == MiniMap::Instance->orientation) {
            area = MiniMapMarks();
            const std::optional<Area> ground =
                MiniMap::Instance->backing ? ShownAreaOf(*MiniMap::Instance->backing) : std::nullopt;
            if (area && ground) area = Merged(*area, *ground);
        }
        if (area) parts.emplace_back(what, *area);
    };
    if (MiniMap::Instance) add("the minimap", MiniMap::Instance->orientation);
    if (CanvasGame::Instance) add("the lag note", CanvasGame::Instance->reconnectPane);
    return parts;
}

/// The shown buttons of the HUD: the exit, the emote buttons and the ability bar.
std::vector<std::pair<std::string, Area>> HudButtons() {
    std::vector<std::pair<std::string, Area>> parts;
    if (!PageGame::Instance || !PageGame::Instance->topBar->object->IsActiveInHierarchy()) return parts;
    std::vector<Ref<SceneObject>> buttons = PageGame::Instance->emoteBar->object->Children();
    buttons.push_back(PageGame::Instance->topBar->object->Find("Quit"));
    buttons.push_back(PageGame::Instance->abilityBar);
    for (const Ref<SceneObject>& button : buttons) {
        const Ref<CanvasGroup> group = button->GetComponentInParent<CanvasGroup>();
        if (group && group->alpha < 0.1F) continue;
        if (const std::optional<Area> area = ShownAreaOf(*button)) parts.emplace_back(button->Path(), *area);
    }
    return parts;
}

}  // namespace

/// The mean colour of a picture over an area of the screen, y up.
Color MeanColour(const Bitmap& picture, const Area& area) {
    Vec3 sum(0);
    int count = 0;
    for (int y = std::max(0, static_cast<int>(area.min.y)); y < std::min(picture.height, static_cast<int>(area.max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(area.min.x));
             x < std::min(picture.width, static_cast<int>(area.max.x)); ++x) {
            const Pixel& pixel = picture.At(x, picture.height - 1 - y);
            sum += Vec3(pixel.r, pixel.g, pixel.b);
            ++count;
        }
    }
    const Vec3 mean = count > 0 ? sum / (255.0F * static_cast<float>(count)) : Vec3(0);
    return {mean.x, mean.y, mean.z, 1};
}

/// The relative luminance of a colour, as contrast ratios are reckoned.
static float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

float Contrast(Color one, Color other) {
    const auto [dark, light] = std::minmax(Luminance(one), Luminance(other));
    return (light + 0.05F) / (dark + 0.05F);
}

std::optional<Area> ShownAreaOf(SceneObject& element) {
    if (!IsShown(element)) return std::nullopt;
    const std::optional<Vec2> low = ScreenPositionOf(element, {0, 0});
    const std::optional<Vec2> high = ScreenPositionOf(element, {1, 1});
    if (!low || !high) return std::nullopt;
    return Area{glm::min(*low, *high), glm::max(*low, *high)};
}

std::optional<Area> BarAreaOf(std::uint8_t nid) {
    const auto found = HealthBarManager::floatingBars.find(nid);
    if (found == HealthBarManager::floatingBars.end() || !found->second.transform) return std::nullopt;
    const Ref<SceneObject> health = found->second.transform->Find("HealthBar");
    std::optional<Area> area = ShownAreaOf(*health);
    if (!area) return std::nullopt;
    const Ref<Text> username = health->Find("Username")->GetComponent<Text>();
    const std::optional<Area> ink = username->text.empty() ? std::nullopt : InkOnScreen(*username);
    return ink ? Merged(*area, *ink) : *area;
}

bool Covers(const Area& one, const Area& other, Vec2 apart) {
    return one.min.x - apart.x < other.max.x && other.min.x - apart.x < one.max.x &&
           one.min.y - apart.y < other.max.y && other.min.y - apart.y < one.max.y;
}

void ExpectLabelsReadable(const std::string& name, const Ref<SceneObject>& within) {
    constexpr float kBodySize = 28;
    const std::vector<std::pair<Ref<Text>, Area>> inks = OverlayInks(within);
    for (std::size_t one = 0; one < inks.size(); ++one) {
        const auto& [label, ink] = inks[one];
        const float apart = 0.2F * kBodySize * PixelsPerUnit(*label->object);
        for (std::size_t other = one + 1; other < inks.size(); ++other) {
            // Two labels side by side read as one unless a space lies between them.
            EXPECT_FALSE(Covers(ink, inks[other].second, {apart, -1}))
                << name << ": \"" << label->PlainText() << "\" and \"" << inks[other].first->PlainText()
                << "\" run into each other";
        }
        const bool onAbilityBar = PageGame::Instance && label->object->IsWithin(PageGame::Instance->abilityBar);
        const bool forDevelopers = label->object->GetComponentInParent<DeveloperTools>() != nullptr;
        if (!onAbilityBar && !forDevelopers) {
            EXPECT_GE(label->Lines().format.size, kBodySize - 0.5F)
                << name << ": \"" << label->PlainText() << "\" is smaller than the body text";
        }
    }
}

void ExpectBarsClear(const std::string& name) {
    std::vector<std::pair<std::string, Area>> covered;
    if (PageGame::Instance && PageGame::Instance->topBar->object->IsActiveInHierarchy()) {
        covered = TopBarParts();
        std::vector<Ref<SceneObject>> buttons = PageGame::Instance->emoteBar->object->Children();
        buttons.push_back(PageGame::Instance->abilityBar);
        for (const Ref<SceneObject>& button : buttons) {
            if (const std::optional<Area> area = ShownAreaOf(*button)) covered.emplace_back("the HUD's buttons", *area);
        }
    }
    for (const auto& [what, area] : HangingBelowTheTopBar()) covered.emplace_back(what, area);
    const std::size_t hud = covered.size();
    std::optional<Area> ownTank;
    // While the player drives: in the crowd at the start, under the roster, the tanks stand where they spawned.
    if (InPhase(BitGame::IsControllable) && Extensions::IsAlive(LocalPlayer::tank) &&
        LocalPlayer::tank->object->IsActiveInHierarchy() && Camera::Main()) {
        const Vec2 tank = Vec2(Camera::Main()->WorldToScreenPoint(LocalPlayer::tank->object->Position()));
        const Vec2 around(0.03F * Screen::Size().x);
        ownTank = Area{tank - around, tank + around};
    }
    std::vector<std::pair<uint8_t, Area>> messages, bars, emotes;
    for (const auto& [nid, bar] : HealthBarManager::floatingBars) {
        if (!bar.transform || !bar.transform->IsActiveInHierarchy()) continue;
        // The screen never cuts a name or a health: they show whole while their owner does, and not at all once it
        // has gone off the screen. Their middle may lie off the screen, so they are taken wherever they are drawn.
        const Ref<Interactable> owner = Interactable::GetByNid(nid);
        const std::optional<Area> body = owner ? BarLabelLayout::BodyOf(*owner->object) : std::nullopt;
        const std::optional<Area> drawn = DrawnBarOf(bar);
        if (body && drawn) {
            const Area screen{Vec2(0), Screen::Size()};
            // An owner shows as soon as any of it lies on the screen, however little.
            const bool shows = Covers(*body, screen, Vec2(0));
            EXPECT_TRUE(shows || !Covers(*drawn, screen))
                << name << ": the bar of " << int{nid} << " shows, its owner off the screen";
            EXPECT_TRUE(!shows || (drawn->min.x >= 0 && drawn->min.y >= 0 && drawn->max.x <= screen.max.x &&
                                   drawn->max.y <= screen.max.y))
                << name << ": the screen's edge cuts the bar of " << int{nid} << ", at " << drawn->min.x << ", "
                << drawn->min.y << " to " << drawn->max.x << ", " << drawn->max.y;
        }
        if (const std::optional<Area> area = BarAreaOf(nid)) {
            const Area parts = *area;
            // A bar that gives way stays by its owner, and does not drift across the arena over other things.
            EXPECT_TRUE(!body || Covers(parts, *body, Vec2(3 * parts.Size().y)))
                << name << ": the bar of " << int{nid} << " lies " << Distance(parts.Center(), body->Center())
                << " px from its owner";
            for (std::size_t at = 0; at < hud; ++at) {
                EXPECT_FALSE(Covers(parts, covered[at].second))
                    << name << ": the bar of " << int{nid} << " lies under " << covered[at].first;
            }
            // No bar but its own lies over the middle of the player's own tank.
            if (ownTank && nid != LocalPlayer::tank->nid) {
                EXPECT_FALSE(Covers(parts, *ownTank))
                    << name << ": the name or health of " << int{nid} << " lies over the own tank";
            }
            // Neither a tank's nor a structure's: a tower's bar does not lie on the wall's beside it.
            for (const auto& [other, area] : bars) {
                EXPECT_FALSE(Covers(parts, area))
                    << name << ": the name or health of " << int{nid} << " lies over those of " << int{other};
            }
            bars.emplace_back(nid, parts);
            covered.emplace_back("the bar of " + std::to_string(nid), parts);
        }
        if (const std::optional<Area> emote = EmoteAreaOf(bar)) emotes.emplace_back(nid, *emote);
        const Ref<Text> message = bar.transform->Find("Message")->GetComponent<Text>();
        if (message->text.empty()) continue;
        if (const std::optional<Area> ink = InkOnScreen(*message)) messages.emplace_back(nid, *ink);
    }
    // Nothing that passes over the arena covers the clock or a bar. A passing panel stays where it took its place (see
    // `ExpectPanelOffTheBars` for where it takes that), and a bar that comes under it gives way or steps back.
    std::vector<Ref<SceneObject>> overlays = PassingPanels();
    const std::size_t markers = OnBoarding::Instance && OnBoarding::Instance->tapHereCanvas
                                    ? OnBoarding::Instance->tapHereCanvas->Children().size()
                                    : 0;
    if (markers > 0) {
        for (const Ref<SceneObject>& marker : OnBoarding::Instance->tapHereCanvas->Children())
            overlays.push_back(marker);
    }
    std::vector<std::pair<std::string, Area>> kept;
    if (PageGame::Instance && PageGame::Instance->topBar->object->IsActiveInHierarchy()) {
        const Ref<SceneObject> clock = PageGame::Instance->topBar->object->Find("Clock");
        if (const std::optional<Area> area = clock ? ShownAreaOf(*clock) : std::nullopt)
            kept.emplace_back("the clock", *area);
    }
    for (std::size_t at = 0; at < overlays.size(); ++at) {
        const std::optional<Area> area = PanelAreaOf(*overlays[at]);
        if (!area) continue;
        for (const auto& [what, under] : kept) {
            EXPECT_FALSE(Covers(*area, under)) << name << ": " << overlays[at]->Path() << " lies over " << what;
        }
        for (std::size_t bar = hud; bar < covered.size(); ++bar) {
            EXPECT_FALSE(Covers(*area, covered[bar].second))
                << name << ": " << overlays[at]->Path() << " lies over " << covered[bar].first;
        }
    }
    // A marker asks for a tap, so it never lies over the top bar, the minimap, the lag note or the HUD's buttons.
    std::vector<std::pair<std::string, Area>> hudParts(covered.begin(),
                                                       covered.begin() + static_cast<std::ptrdiff_t>(hud));
    for (const auto& [what, area] : HangingBelowTheTopBar()) hudParts.emplace_back(what, area);
    for (std::size_t at = overlays.size() - markers; at < overlays.size(); ++at) {
        const std::optional<Area> area = ShownAreaOf(*overlays[at]);
        if (!area) continue;
        for (const auto& [what, under] : hudParts) {
            EXPECT_FALSE(Covers(*area, under)) << name << ": " << overlays[at]->Path() << " lies over " << what;
        }
    }
    // An emote goes with its tank's bar, wherever that has moved: it sits above the tank's own name, and lies over no
    // name or health, its own tank's included, nor under the HUD.
    for (const auto& [nid, emote] : emotes) {
        for (const auto& [other, area] : bars) {
            EXPECT_FALSE(Covers(emote, area))
                << name << ": the emote of " << int{nid} << " lies over the name or health of "
                << (other == nid ? std::string("its own tank") : std::to_string(other));
            if (other == nid) {
                EXPECT_TRUE(emote.min.y >= area.max.y && emote.min.x < area.max.x && area.min.x < emote.max.x)
                    << name << ": the emote of " << int{nid} << " is not above its bar";
            }
        }
        for (std::size_t at = 0; at < hud; ++at) {
            EXPECT_FALSE(Covers(emote, covered[at].second))
                << name << ": the emote of " << int{nid} << " lies under " << covered[at].first;
        }
    }
    for (std::size_t one = 0; one < messages.size(); ++one) {
        const auto& [nid, ink] = messages[one];
        EXPECT_TRUE(ink.min.x >= 0 && ink.max.x <= Screen::Size().x && ink.min.y >= 0 && ink.max.y <= Screen::Size().y)
            << name << ": the message of " << int{nid} << " leaves the screen";
        for (const auto& [what, area] : covered) {
            EXPECT_FALSE(Covers(ink, area)) << name << ": the message of " << int{nid} << " lies over " << what;
        }
        for (std::size_t other = one + 1; other < messages.size(); ++other) {
            EXPECT_FALSE(Covers(ink, messages[other].second)) << name << ": two messages lie over each other";
        }
    }
}

void ExpectTeamColours(const std::string& name) {
    constexpr Color kOwn{0, 1, 0, 1}, kEnemy{1, 0, 0, 1};
    ASSERT_TRUE(MiniMap::Instance) << name;
    for (const auto& [nid, dot] : MiniMap::Instance->dots) {
        const Ref<Interactable> owner = dot->interactable;
        if (!owner) continue;
        const bool ownTank = LocalPlayer::tank && owner->object == LocalPlayer::tank->object;
        EXPECT_TRUE(SameHue(dot->image->color, ownTank ? kWhite : GameX::GetTeamColor(owner->team)))
            << name << ": the minimap's dot of " << int{nid};
        if (const Ref<SceneObject> ring = dot->object->Find("ImageProgress")) {
            EXPECT_TRUE(SameHue(ring->GetComponent<Image>()->color, owner->team == LocalPlayer::team ? kOwn : kEnemy))
                << name << ": the health ring of the base " << int{nid};
        }
    }
    for (const auto& [nid, bar] : HealthBarManager::floatingBars) {
        const Ref<Interactable> owner = Interactable::GetByNid(nid);
        if (!owner || !bar.transform) continue;
        EXPECT_TRUE(SameHue(bar.transform->Find("HealthBar/ImageBlack")->GetComponent<Image>()->color,
                            GameX::GetTeamColor(owner->team)))
            << name << ": the frame of the bar of " << int{nid};
        EXPECT_TRUE(SameHue(bar.image->color, owner->team == LocalPlayer::team ? kOwn : kEnemy))
            << name << ": the health of " << int{nid};
        const Ref<SceneObject> ring = owner->object->Find("VisualFX/TeamRing");
        if (!HasAny(owner->type, TypeInteractable::Tank) || !ring) continue;
        for (const Ref<SpriteRenderer>& sprite : ring->GetComponents<SpriteRenderer>()) {
            EXPECT_TRUE(SameHue(sprite->color, GameX::GetTeamColor(owner->team)))
                << name << ": the team ring of " << int{nid};
        }
    }
}

void ExpectPanelTextsLegible(const std::string& name) {
    // Small text that reads with ease: the ratio asked of body text on the web at its best.
    constexpr float kLeast = 7;
    for (const Ref<SceneObject>& panel : PassingPanels()) {
        const Ref<Image> backing = panel->GetComponent<Image>();
        if (!backing || !PanelAreaOf(*panel)) continue;
        // A panel lets the arena show through; the brightest ground behind it is the worst case.
        const Color behind = backing->color * backing->color.a + kWhite * (1 - backing->color.a);
        for (const Ref<Text>& label : ShownLabels()) {
            if (!label->object->IsWithin(panel) || label->object->GetComponentInParent<Image>() != backing) continue;
            std::vector<Color> inks;
            for (const StyledCharacter& letter : ReadStyledText(label->text, label->markup)) {
                const Color ink = letter.color.value_or(label->color);
                if (letter.character != ' ' && std::ranges::find(inks, ink) == inks.end()) inks.push_back(ink);
            }
            for (const Color ink : inks) {
                EXPECT_GE(Contrast(ink, behind), kLeast) << name << ": \"" << label->PlainText() << "\" in #"
                                                         << ink.ToHex() << " reads poorly on " << panel->Path();
            }
        }
    }
}

void ExpectPanelsApart(const std::string& name) {
    std::vector<std::pair<std::string, Area>> shown;
    for (const Ref<SceneObject>& panel : PassingPanels()) {
        if (const std::optional<Area> area = PanelAreaOf(*panel)) shown.emplace_back(panel->Path(), *area);
    }
    for (std::size_t one = 0; one < shown.size(); ++one) {
        const auto& [path, area] = shown[one];
        EXPECT_TRUE(area.min.y >= 0 && area.max.y <= Screen::Size().y) << name << ": " << path << " leaves the screen";
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            EXPECT_FALSE(Covers(area, shown[other].second, Vec2(0)))
                << name << ": " << path << " and " << shown[other].first << " lie over each other";
        }
        for (const auto& [what, under] : HangingBelowTheTopBar())
            EXPECT_FALSE(Covers(area, under)) << name << ": " << path << " lies over " << what;
        // The buttons at the foot of the screen stand apart from a panel, which does not sit on them.
        const float apart = 8 * Screen::Size().x / Canvas::kWidth;
        for (const auto& [what, foot] : TheFoot())
            EXPECT_FALSE(Covers(area, foot, Vec2(apart))) << name << ": " << path << " touches " << what;
        for (const auto& [what, under] : HudButtons())
            EXPECT_FALSE(Covers(area, under)) << name << ": " << path << " lies over " << what;
        if (const std::optional<Area> tank = OwnTankBody())
            EXPECT_FALSE(Covers(area, *tank, Vec2(0))) << name << ": " << path << " touches the own tank";
    }
}

void ExpectPanelOffTheBars(const std::string& name, SceneObject& panel) {
    const std::optional<Area> area = PanelAreaOf(panel);
    if (!area) return;
    // Where it finds no place clear of every bar, of what it never covers and of the other panels, it may cover one.
    std::vector<Area> around;
    std::vector<std::pair<uint8_t, Area>> bars;
    for (const auto& [nid, bar] : HealthBarManager::floatingBars) {
        if (const std::optional<Area> drawn = BarAreaOf(nid)) {
            bars.emplace_back(nid, *drawn);
            around.push_back(*drawn);
        }
    }
    for (const auto& [what, under] : TopBarParts()) around.push_back(under);
    for (const auto& [what, under] : HangingBelowTheTopBar()) around.push_back(under);
    if (PageGame::Instance) {
        for (const Ref<SceneObject>& button : PageGame::Instance->emoteBar->object->Children()) {
            if (const std::optional<Area> shown = ShownAreaOf(*button)) around.push_back(*shown);
        }
    }
    if (const std::optional<Area> tank = OwnTankBody()) around.push_back(*tank);
    for (const Ref<SceneObject>& other : PassingPanels()) {
        const std::optional<Area> place = other.Get() != &panel ? PanelAreaOf(*other) : std::nullopt;
        if (place) around.push_back(*place);
    }
    const float gap = 12 * Screen::Size().x / Canvas::kWidth;
    if (!HasRoomFor(*area, around, gap)) return;
    for (const auto& [nid, bar] : bars) {
        EXPECT_FALSE(Covers(*area, bar)) << name << ": " << panel.Path() << " lies over the bar of " << int{nid}
                                         << ", though it had room clear of them all";
    }
}

void ExpectTutorialPanelsOffTheStructureBars(const std::string& name) {
    if (!OnBoarding::Instance) return;
    // The tour's steps always find room clear of the bars below what they tell of; a hint only where it has some.
    for (const Ref<SceneObject>& panel : OnBoarding::Instance->gamneObjectSequenceOverlay) {
        const std::optional<Area> area = panel->IsActiveInHierarchy() ? PanelAreaOf(*panel) : std::nullopt;
        if (!area) continue;
        Interactable::OnEach([&](Interactable& each) {
            if (!HasAny(each.type, TypeInteractable::Structure)) return;
            const std::optional<Area> bar = BarAreaOf(each.nid);
            EXPECT_FALSE(bar && Covers(*area, *bar))
                << name << ": " << panel->Path() << " lies over the bar of structure " << int{each.nid};
        });
    }
    for (const Ref<SceneObject>& hint : OnBoarding::Instance->gamneObjectOverlay) {
        if (hint->IsActiveInHierarchy()) ExpectPanelOffTheBars(name, *hint);
    }
}

void ExpectToastOffTheFight(const std::string& name, Vec2 focus) {
    const std::optional<Area> toast =
        MessageManager::instance ? PanelAreaOf(*MessageManager::instance->object) : std::nullopt;
    if (!toast) return;
    std::vector<Area> avoid;
    for (const Ref<SceneObject>& panel : PassingPanels()) {
        const std::optional<Area> area = panel != MessageManager::instance->object ? PanelAreaOf(*panel) : std::nullopt;
        if (area) avoid.push_back(*area);
    }
    for (const auto& [what, area] : HangingBelowTheTopBar()) avoid.push_back(area);
    for (const auto& [what, area] : TopBarParts()) avoid.push_back(area);
    std::vector<std::pair<float, uint8_t>> bars;
    for (const auto& [nid, bar] : HealthBarManager::floatingBars) {
        if (const std::optional<Area> area = BarAreaOf(nid)) bars.emplace_back(Distance(area->Center(), focus), nid);
    }
    std::ranges::sort(bars);
    const float gap = 12 * Screen::Size().x / Canvas::kWidth;
    for (const auto& [distance, nid] : bars) {
        const Area bar = *BarAreaOf(nid);
        avoid.push_back(bar);
        if (!HasRoomFor(*toast, avoid, gap)) break;
        EXPECT_FALSE(Covers(*toast, bar)) << name << ": the toast covers the bar of " << int{nid} << ", " << distance
                                          << " px from the fight, though it had room clear of it";
    }
}

int ExpectNumbersClear(const std::string& name) {
    if (!FloatingTextManager::Instance || !FloatingTextManager::Instance->object->IsActiveInHierarchy()) return 0;
    std::vector<std::pair<std::string, Area>> covered;
    const auto add = [&](const std::string& what, const Ref<SceneObject>& element) {
        if (const std::optional<Area> area = element ? ShownAreaOf(*element) : std::nullopt)
            covered.emplace_back(what, *area);
    };
    covered = TopBarParts();
    if (PageGame::Instance) {
        for (const Ref<SceneObject>& button : PageGame::Instance->emoteBar->object->Children())
            add("an emote button", button);
        add("the ability bar", PageGame::Instance->abilityBar);
    }
    for (const auto& [what, area] : HangingBelowTheTopBar()) covered.emplace_back(what, area);
    for (const Ref<SceneObject>& panel : PassingPanels()) {
        add(panel ? panel->Path() : "", panel);
        // What stands out of a panel, such as the skull over the respawn count, counts with it.
        for (const Ref<SceneObject>& part : panel ? panel->Children() : std::vector<Ref<SceneObject>>{})
            add(panel->Path(), part);
    }
    for (const auto& [nid, bar] : HealthBarManager::floatingBars) {
        if (!bar.transform || !bar.transform->IsActiveInHierarchy()) continue;
        if (const std::optional<Area> area = BarAreaOf(nid))
            covered.emplace_back("the bar of " + std::to_string(nid), *area);
        const Ref<Text> message = bar.transform->Find("Message")->GetComponent<Text>();
        const std::optional<Area> ink = message->text.empty() ? std::nullopt : InkOnScreen(*message);
        if (ink) covered.emplace_back("the message of " + std::to_string(nid), *ink);
    }
    const std::size_t others = covered.size();
    int shown = 0;
    for (const Ref<FloatingText>& number : FloatingTextManager::Instance->floatingTexts) {
        if (!number->object->IsActive() || !IsShown(*number->object)) continue;
        const std::optional<Area> ink = InkOnScreen(*number->Text);
        if (!ink) continue;
        ++shown;
        for (std::size_t at = 0; at < covered.size(); ++at) {
            const auto& [what, area] = covered[at];
            // Two numbers side by side must not read as one: "24" and "8" as 248.
            const Vec2 apart = at < others ? Vec2(-1) : Vec2(0.2F * ink->Size().y, 0);
            EXPECT_FALSE(Covers(*ink, area, apart))
                << name << ": the number " << number->Text->text << " lies over " << what;
        }
        covered.emplace_back("the number " + number->Text->text, *ink);
    }
    return shown;
}

void ExpectRosterReadable(JourneyDriver& journey, const std::string& name) {
    if (!JoinedPlayers::Instance || !JoinedPlayers::Instance->object->IsActiveInHierarchy()) return;
    // The card's face, inside its frame and above the darker lip along its foot.
    constexpr float kFrame = 3, kLip = 9;
    int seats = 0;
    for (const auto& [team, rows] : JoinedPlayers::Instance->constTeamsList) {
        for (const Ref<JoinedPlayer>& seat : rows) {
            const std::optional<Area> card = seat->empty ? std::nullopt : ShownAreaOf(*seat->filledImage->object);
            if (!card) continue;
            ++seats;
            const float unit = PixelsPerUnit(*seat->object);
            const Area face{card->min + Vec2(kFrame, kLip) * unit, card->max - Vec2(kFrame) * unit};
            for (const Ref<Text>& label : {seat->username, seat->tankName}) {
                const std::optional<Area> ink = InkOnScreen(*label);
                ASSERT_TRUE(ink) << name << ": a seat shows no " << label->object->name;
                EXPECT_TRUE(ink->min.x >= face.min.x && ink->max.x <= face.max.x && ink->min.y >= face.min.y &&
                            ink->max.y <= face.max.y)
                    << name << ": \"" << label->PlainText() << "\" runs off its card in the roster, from y "
                    << ink->min.y << " to " << ink->max.y << " on a face from " << face.min.y << " to " << face.max.y;
            }
        }
    }
    ASSERT_GT(seats, 0) << name << ": no seat of the roster is taken";
    ExpectRowsReadable(journey, name + "-roster", *JoinedPlayers::Instance->object->Find("Teams"));
}

void ExpectRowsReadable(JourneyDriver& journey, const std::string& name, SceneObject& list) {
    constexpr float kReadable = 4.5F;
    constexpr float kOutline = 0.05F;
    std::vector<std::pair<Ref<Text>, Area>> labels;
    for (const Ref<SceneObject>& row : list.Children()) {
        for (const Ref<Text>& label : LabelsWithin(*row)) {
            if (const std::optional<Area> ink = InkOnScreen(*label)) labels.emplace_back(label, *ink);
        }
    }
    ASSERT_FALSE(labels.empty()) << name << ": no row shows";
    for (const auto& [label, ink] : labels) label->SetEnabled(false);
    const Bitmap under = journey.Screenshot(name + "-under-the-labels");
    for (const auto& [label, ink] : labels) label->SetEnabled(true);
    for (const auto& [label, ink] : labels) {
        const bool outlined = label->outline >= kOutline && Contrast(label->color, label->outlineColor) >= kReadable;
        const float contrast = Contrast(label->color, MeanColour(under, ink));
        EXPECT_TRUE(outlined || contrast >= kReadable)
            << name << ": \"" << label->PlainText() << "\" reads " << contrast << " : 1 on its row";
    }
}

void ExpectColumnsApart(const std::string& name, SceneObject& list) {
    constexpr float kBodySize = 28;
    const float apart = 0.4F * kBodySize * PixelsPerUnit(list);
    for (const Ref<SceneObject>& row : list.Children()) {
        std::vector<std::pair<Ref<Text>, Area>> inks;
        for (const Ref<Text>& label : LabelsWithin(*row)) {
            if (const std::optional<Area> ink = InkOnScreen(*label)) inks.emplace_back(label, *ink);
        }
        for (std::size_t one = 0; one < inks.size(); ++one) {
            for (std::size_t other = one + 1; other < inks.size(); ++other) {
                EXPECT_FALSE(Covers(inks[one].second, inks[other].second, {apart, -1}))
                    << name << ": \"" << inks[one].first->PlainText() << "\" and \"" << inks[other].first->PlainText()
                    << "\" nearly touch";
            }
        }
    }
}

void ExpectMiniMapOverTheArena(JourneyDriver& journey, const std::string& name) {
    const Ref<CanvasGroup> group = MiniMap::Instance ? MiniMap::Instance->canvasGroup : nullptr;
    const std::optional<Area> marks = group && group->alpha >= 1 ? MiniMapMarks() : std::nullopt;
    const Ref<Camera> arena = Camera::Main();
    if (!marks || !arena) return;
    const Bitmap over = journey.Screenshot(name);
    arena->SetEnabled(false);
    const Bitmap alone = journey.Screenshot(name + "-minimap-alone");
    arena->SetEnabled(true);
    // Of what the arena, its tanks, shots and bars make of a pixel, this much at most may show through the map.
    constexpr int kShowingThrough = 12;
    int most = 0;
    Vec2 where(0);
    for (int y = std::max(0, static_cast<int>(marks->min.y)); y < std::min(over.height, static_cast<int>(marks->max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(marks->min.x));
             x < std::min(over.width, static_cast<int>(marks->max.x)); ++x) {
            const Pixel& one = over.At(x, over.height - 1 - y);
            const Pixel& other = alone.At(x, alone.height - 1 - y);
            const int apart =
                std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
            if (apart > most) std::tie(most, where) = std::tuple(apart, Vec2(x, y));
        }
    }
    EXPECT_LE(most, kShowingThrough) << name << ": the arena shows through the minimap at " << where.x << ", "
                                     << where.y;
}

void ExpectBoxInFront(const std::string& name) {
    const Ref<PageMessageBox> box = PageMessageBox::Instance;
    if (!box || !box->object->IsActiveInHierarchy()) return;
    // The backdrop is the box's first part: what it covers, the rest of the box covers too.
    const Ref<SceneObject> backdrop = box->object->Children().front();
    for (const Ref<Text>& label : ShownLabels()) {
        if (label->object->IsWithin(box->object)) continue;
        const Ref<SceneObject> front = FrontmostShownCanvasObject(
            [&](const SceneObject& each) { return &each == backdrop.Get() || &each == label->object.Get(); });
        EXPECT_NE(front, label->object) << name << ": \"" << label->PlainText() << "\" shows over the open box";
    }
}

}  // namespace hb
