#include <gmock/gmock.h>

#include "backend/coordinator/game_coordinator.h"
#include "backend/social/page_social.h"
#include "backend/social/party_manager.h"
#include "backend/social/player_status.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_pre_game.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "lounge/chests/my_loot_slot.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/score/page_score.h"
#include "lounge/settings/page_my_settings.h"
#include "lounge/shop/shop_card.h"
#include "lounge/shop/shop_tank.h"
#include "lounge/start/page_start.h"
#include "lounge/tanks/ability_upgrade_frame.h"
#include "lounge/tanks/button_ability_progression.h"
#include "lounge/tanks/my_tank_select_menu.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/back_key.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "presentation/appearance/appearance.h"
#include "standin/web/player_name.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/hud_checks.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/staged_battle.h"
#include "tests/support/screen_search.h"

// Opens every page of the lounge at each of the three screen shapes, and checks by what is on the screen that no
// shown text is cut by the screen or by a mask that holds it, and that no two shown texts lie on each other.
namespace hb {
namespace {

/// Labels that may be cut or lie on others by design, each as a part of its path, with the reason.
const std::vector<std::string_view> kByDesign = {
    // The credits crawl up the screen, in from its bottom edge and out under the heading.
    "PageCredits/Scroll/Text/",
    // A close view's hint of what a tap on an ability shows, which that description then covers.
    "Zoomed/Panel/About/Placeholder",
};
/// Buttons whose shapes run off the screen by design, in the same way.
const std::vector<std::string_view> kButtonsByDesign = {
    // The tabs of the bottom menu run off its lower edge, so that they read as fixed to the screen's.
    "LoungeMenu/Content/",
};

std::string Frontmost() {
    const Ref<BackKey> key = BackKey::Frontmost();
    return key ? key->object->name : "";
}

bool Shown(const char* name) {
    const Ref<SceneObject> page = Scenes::Find(name);
    return page && page->IsActiveInHierarchy();
}

bool Names(const std::vector<std::string_view>& parts, const SceneObject& element) {
    const std::string path = "/" + element.Path();
    return std::ranges::any_of(parts, [&](std::string_view part) { return path.find(part) != std::string::npos; });
}

/// What a player sees: a window that covers the lounge, a close view drawn over its page and the bars over that, or
/// else all of the lounge and the bars over it. A page of the lounge is a canvas of its own too, but it covers
/// nothing: the room and the tanks on its stage show round it.
bool Unhidden(SceneObject& element) {
    const Ref<BackKey> key = BackKey::Frontmost();
    const Ref<SceneObject> lounge = Scenes::Find("CanvasLounge");
    bool covered = false;
    if (key && lounge && !element.IsWithin(key->object.Get())) {
        const bool inLounge = key->object->IsWithin(lounge.Get());
        const Ref<SceneObject> holder = key->object->Parent();
        const bool overItsPage =
            inLounge && key->object->GetComponent<Canvas>() && holder && holder->GetComponentInParent<Canvas>();
        covered = !inLounge || (overItsPage && element.IsWithin(lounge.Get()));
    }
    return !covered;
}

bool InFront(SceneObject& element) { return Unhidden(element) && !Names(kByDesign, element); }

/// What the sweep looks at: what is in front, but for what is cut or covered by design.
bool InView(SceneObject& element) {
    return InFront(element) && (!element.GetComponent<Button>() || !Names(kButtonsByDesign, element));
}

/// Where an element's rectangle lies on the screen, whether or not its middle shows.
Area BoxOf(SceneObject& element) {
    const std::optional<Area> box = Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
    if (!box) throw JourneyFailure(element.Path() + " is not on the screen");
    return *box;
}

bool Inside(const Area& inner, const Area& outer) { return !RunsOut(inner, outer, {true, true}); }

/// The screen between the wealth bar and the bottom menu, where the pages show.
Area PageWindow() {
    return {{0, BoxOf(*CanvasManager::loungeMenu).max.y},
            {Screen::Size().x, BoxOf(*WealthBar::Instance->object).min.y}};
}

/// The wealth bar, where it shows, is one strip from the top edge of the screen down past its counters, whether or not
/// it leaves room for a notch: no band of anything else lies above it.
void ExpectWealthBarFromTheTop(const std::string& where) {
    const Ref<WealthBar> bar = WealthBar::Instance;
    if (!bar || !bar->object->IsActiveInHierarchy() || bar->canvasGroup->alpha < 1) return;
    const Area counters = BoxOf(*bar->object->Find("Holders"));
    const auto reachesTheTop = [&](const Ref<Image>& strip) {
        const Area box = BoxOf(*strip->object);
        return strip->object->IsActiveInHierarchy() && box.max.y >= Screen::Size().y - kSlack &&
               box.min.y <= counters.min.y + kSlack && box.min.x <= kSlack && box.max.x >= Screen::Size().x - kSlack;
    };
    EXPECT_TRUE(std::ranges::any_of(bar->object->GetComponentsInChildren<Image>(), reachesTheTop))
        << "a band lies between the top of the screen and the wealth bar at " << where;
}

/// What a thumb needs, in pixels across and up.
constexpr float kThumb = 90;
/// The least height in pixels of the letters of a description, which is read rather than glanced at.
constexpr float kReadingPixels = 20;

/// The close view of a tank for sale fills the screen between the bars as far as its width or its height lets it, and
/// shows the tank, its ability buttons and the description of the one tapped whole and large; a tap beside it closes
/// it.
/// A text that is read rather than glanced at is drawn at least `kReadingPixels` high.
void ExpectReadable(Text& label, const std::string& where) {
    const float pixelsPerUnit = BoxOf(*label.object).Size().x / Rect::Of(label.object)->Size().x;
    EXPECT_GE(label.Lines().format.size * pixelsPerUnit, kReadingPixels)
        << "\"" << label.PlainText() << "\" is hard to read at " << where;
}

/// Where the lower part of a portrait, the tank's hull and tracks, reaches across the picture, as fractions of its
/// width: this changes as the tank turns, and not as its turret sways or it bobs by itself.
Vec2 HullSpan(const Bitmap& picture) {
    Vec2 span{1, 0};
    for (int y = picture.height * 7 / 10; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[static_cast<size_t>(y) * picture.width + x].a < 128) continue;
            const float at = static_cast<float>(x) / static_cast<float>(picture.width);
            span = {std::min(span.x, at), std::max(span.y, at)};
        }
    }
    return span;
}

/// How far the hull of one portrait reaches otherwise than in another.
float HullDifference(const Bitmap& a, const Bitmap& b) {
    const Vec2 offset = glm::abs(HullSpan(a) - HullSpan(b));
    return offset.x + offset.y;
}

/// What the offer's card shows of its tank.
Bitmap PortraitOf(const ShopTank& offer) {
    return std::dynamic_pointer_cast<RenderTexture>(offer.imageTank->texture)->ReadPixels();
}

/// How many pixels of an area of the screen, given from the bottom left, differ by more than `plain` in a
/// channel between two screenshots.
int PixelsDiffering(const Bitmap& a, const Bitmap& b, const Area& area, int plain = 48) {
    int differing = 0;
    for (int y = std::max(0, static_cast<int>(area.min.y)); y < std::min(a.height, static_cast<int>(area.max.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(area.min.x)); x < std::min(a.width, static_cast<int>(area.max.x));
             ++x) {
            const Pixel& p = a.At(x, a.height - 1 - y);
            const Pixel& q = b.At(x, b.height - 1 - y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > plain) ++differing;
        }
    }
    return differing;
}

std::string Describe(const Area& box) {
    return fmt::format("({},{}-{},{})", int(box.min.x), int(box.min.y), int(box.max.x), int(box.max.y));
}

/// The strips of the page window that a close view leaves free.
std::array<Area, 4> Beside(const Area& view, const Area& window) {
    return {Area{window.min, {view.min.x, window.max.y}}, Area{{view.max.x, window.min.y}, window.max},
            Area{window.min, {window.max.x, view.min.y}}, Area{{window.min.x, view.max.y}, window.max}};
}

/// Behind a close view, the shelf that the zoom has brought up large, its neighbours' tanks and cards cut by the
/// view's edges, is shaded out of sight: the view stands alone between the bars.
void ExpectShelfShadedOut(GameJourney& journey, const ShopTank& offer, const std::string& where) {
    const std::string shape = where.substr(where.rfind(' ') + 1);
    const Bitmap with = journey.Screenshot("layout-" + shape + "-shop-tank-" + offer.object->name);
    std::vector<Ref<SceneObject>> hidden;
    for (const Ref<ShopTank>& other : Scenes::FindComponents<ShopTank>()) {
        if (other.Get() != &offer && other->object->IsActive()) hidden.push_back(other->object);
    }
    for (const Ref<ShopCard>& card : Scenes::FindComponents<ShopCard>()) {
        if (card->object->IsActive()) hidden.push_back(card->object);
    }
    // Shrunk to nothing where they stand, so that the shelf keeps its layout.
    for (const Ref<SceneObject>& other : hidden) other->SetLocalScale(Vec3(0));
    const Bitmap without = journey.Screenshot("layout-" + shape + "-shop-tank-alone");
    for (const Ref<SceneObject>& other : hidden) other->SetLocalScale(Vec3(1));
    // What still shows through, faintly, is as far from what it covers as a shade of the backdrop.
    constexpr int kFaint = 24;
    for (const Area& strip : Beside(BoxOf(*offer.zoomed), PageWindow())) {
        EXPECT_EQ(PixelsDiffering(with, without, strip, kFaint), 0)
            << "the shelf shows behind the close view of " << offer.textTitle->text << " in " << Describe(strip)
            << " at " << where;
    }
}

void CheckCloseView(GameJourney& journey, const std::string& where) {
    const Ref<ShopTank> offer = CanvasLounge::h.zoomedObject->GetComponent<ShopTank>();
    ExpectShelfShadedOut(journey, *offer, where);
    const Bitmap facingFront = PortraitOf(*offer);
    const Area window = PageWindow();
    const Area view = BoxOf(*offer->zoomed);
    EXPECT_TRUE(Inside(view, window)) << "the close view runs under the bars or off the screen at " << where;
    EXPECT_TRUE(view.Size().x >= 0.9F * window.Size().x || view.Size().y >= 0.9F * window.Size().y)
        << "the close view fills " << view.Size().x << " by " << view.Size().y << " of " << window.Size().x << " by "
        << window.Size().y << " pixels at " << where;
    EXPECT_TRUE(Inside(BoxOf(*offer->zoomedTank->object->Parent()), view)) << where;
    const std::vector<Ref<SceneObject>> abilities = offer->zoomed->Find("TankActions")->Children();
    EXPECT_FALSE(abilities.empty());
    for (const Ref<SceneObject>& ability : abilities) {
        const Area box = BoxOf(*ability);
        EXPECT_TRUE(Inside(box, view)) << ability->Path() << " at " << where;
        EXPECT_GE(box.Size().x, kThumb) << ability->Path() << " at " << where;
        EXPECT_GE(box.Size().y, kThumb) << ability->Path() << " at " << where;
    }
    Text& description = *offer->textAbilityDesc;
    EXPECT_TRUE(IsShown(*description.object)) << "the tapped ability's description at " << where;
    ExpectReadable(description, where);
    const std::optional<Area> letters = LettersBox(description);
    EXPECT_TRUE(letters && Inside(*letters, view)) << "\"" << description.PlainText() << "\" at " << where;

    // Beside it, on the widest strip of the page that it leaves free.
    const std::array<Area, 4> beside = Beside(view, window);
    const auto room = [](const Area& strip) { return std::min(strip.Size().x, strip.Size().y); };
    // Turned, and then closed: the card on the shelf shows the tank facing front again.
    const Vec2 stage = BoxOf(*offer->zoomedTank->object).Center();
    journey.Drag(stage, stage - Vec2(Screen::Size().x / 4, 0), 0.6F);
    constexpr float kTurned = 0.02F;
    ASSERT_GT(HullDifference(PortraitOf(*offer), facingFront), kTurned) << "the drag turns the tank";
    journey.TapAt(std::ranges::max(beside, {}, room).Center());
    journey.WaitUntil("the close view to close", [&] { return !offer->IsZoomed(); });
    journey.Wait(1);
    EXPECT_LT(HullDifference(PortraitOf(*offer), facingFront), kTurned / 2)
        << "the card keeps the angle that the close view turned its tank to, at " << where;

    // The next offer's close view, with the one just closed on the shelf above it.
    const std::vector<Ref<SceneObject>> shelf = offer->object->Parent()->Children();
    const auto next = std::ranges::find(shelf, offer->object) + 1;
    ASSERT_NE(next, shelf.end()) << "the shelf has a tank after " << offer->textTitle->text << " at " << where;
    journey.ScrollTo("ShopTanks/" + (*next)->name);
    journey.Tap(*next);
    const Ref<ShopTank> nextOffer = (*next)->GetComponent<ShopTank>();
    journey.WaitUntil("the next close view", [&] { return nextOffer->IsZoomed(); });
    journey.Wait(1);
    ExpectShelfShadedOut(journey, *nextOffer, where);
    journey.PressKey(Key::Back);
    journey.WaitUntil("the next close view to close", [&] { return !nextOffer->IsZoomed(); });
}

/// Each place of the chest row shows either its chest or the mark of a free place, never the one through the other:
/// a locked chest is drawn see-through.
void CheckChestSlots(GameJourney&, const std::string& where) {
    size_t chests = 0;
    for (const Ref<MyLootSlot>& slot : MyLootSlots::Instance->myLootSlots) {
        const bool chest = IsShown(*slot->image->object);
        chests += chest ? 1 : 0;
        EXPECT_NE(chest, IsShown(*slot->empty)) << slot->object->Path() << " at " << where;
    }
    EXPECT_GT(chests, 0U) << "the row has a chest to look at, at " << where;
}

/// The chest's square, into which its lid opens, lies under the whole card display: under the bar of an ability card,
/// its upgrade line and a gold card's counter. They show for the check, and the screenshot shows them so.
void CheckChestClear(GameJourney& journey, const std::string& where) {
    const Ref<PageLootBox> page = PageLootBox::Instance;
    const Ref<SceneObject> parts[] = {page->steps, page->textNew->object, page->stepsGold};
    std::vector<bool> shown;
    for (const Ref<SceneObject>& part : parts) {
        shown.push_back(part->IsActive());
        part->SetActive(true);
    }
    page->textNew->text = "Upgrade Available";
    journey.Screenshot("layout-" + where.substr(where.rfind(' ') + 1) + "-chest-parts");
    const Area chest = BoxOf(*page->object->Find("Stage/ChestRoot"));
    for (const Ref<SceneObject>& part : parts) {
        EXPECT_GE(BoxOf(*part).min.y, chest.max.y - kSlack)
            << part->name << " lies over the chest (" << chest.min.y << " to " << chest.max.y << ") at " << where;
    }
    for (size_t index = 0; index < shown.size(); ++index) parts[index]->SetActive(shown[index]);
}

/// How far apart the colours of an area of the screen, given from the bottom left, lie: the widest channel's range.
int ColourSpread(const Bitmap& picture, const Area& area) {
    std::array<int, 3> least{255, 255, 255}, most{0, 0, 0};
    for (int y = std::max(0, static_cast<int>(area.min.y)); y < std::min(picture.height, static_cast<int>(area.max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(area.min.x));
             x < std::min(picture.width, static_cast<int>(area.max.x)); ++x) {
            const Pixel& pixel = picture.At(x, picture.height - 1 - y);
            const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
            for (size_t i = 0; i < channels.size(); ++i) {
                least[i] = std::min(least[i], channels[i]);
                most[i] = std::max(most[i], channels[i]);
            }
        }
    }
    int spread = 0;
    for (size_t i = 0; i < least.size(); ++i) spread = std::max(spread, most[i] - least[i]);
    return spread;
}

/// The loading bar of the matchmaking page says what it is, even while it is empty and its own text is blank; and
/// what says so lies on a calm ground, clear of what either background picture shows.
void CheckLoadingBar(GameJourney& journey, const std::string& where) {
    constexpr int kCalm = 40;
    const Ref<PagePreGame> page = PagePreGame::Instance;
    const auto says = [](const Ref<Text>& label) { return IsShown(*label->object) && !label->PlainText().empty(); };
    const std::vector<Ref<Text>> labels = page->loadingPanel->GetComponentsInChildren<Text>();
    const auto caption = std::ranges::find_if(labels, says);
    EXPECT_NE(caption, labels.end()) << "the loading bar is an empty frame at " << where;
    if (caption != labels.end()) {
        const Area letters = InkOnScreen(**caption).value();
        for (size_t index = 0; index < page->imageBackgrounds.size(); ++index) {
            page->imageRaw->texture = page->imageBackgrounds[index];
            (*caption)->SetEnabled(false);
            const Bitmap under = journey.Screenshot(
                fmt::format("layout-{}-looking-under-the-caption-{}", where.substr(where.rfind(' ') + 1), index));
            (*caption)->SetEnabled(true);
            EXPECT_LE(ColourSpread(under, letters), kCalm)
                << "\"" << (*caption)->PlainText() << "\" lies over background " << index << " at " << where;
        }
    }
    page->loadingPanel->SetActive(false);
    page->SetActive(false);
}

/// The carousel marks the lounge tank's entry, and that one only.
void CheckCarouselMark(GameJourney&, const std::string& where) {
    size_t marked = 0;
    for (const Ref<MyTankSelectMenu>& entry : Scenes::FindComponents<MyTankSelectMenu>()) {
        const bool chosen = entry->tank_id == Appearance::mySkin.tank_id;
        EXPECT_EQ(IsShown(*entry->imageChosen), chosen) << "tank " << int(entry->tank_id) << " at " << where;
        marked += chosen ? 1 : 0;
    }
    EXPECT_EQ(marked, 1U) << where;
}

/// A skin offer's tank shows whole in its window: the window's mask cuts no part of it at its top or bottom edge.
void ExpectPortraitWhole(GameJourney& journey, ShopCard& card, const std::string& tank, const std::string& where) {
    journey.Wait(1);
    const Bitmap with = journey.Screenshot("layout-" + where.substr(where.rfind(' ') + 1) + "-shop-portrait");
    card.imageTank->object->SetActive(false);
    const Bitmap without = journey.Screenshot("layout-" + where.substr(where.rfind(' ') + 1) + "-shop-no-portrait");
    card.imageTank->object->SetActive(true);
    const Area window = BoxOf(*card.imageTank->object->Parent());
    constexpr float kEdge = 3;
    EXPECT_EQ(PixelsDiffering(with, without, {{window.min.x, window.max.y - kEdge}, window.max}), 0)
        << "the tank " << tank << " is cut at the top of its card at " << where;
    EXPECT_EQ(PixelsDiffering(with, without, {window.min, {window.max.x, window.min.y + kEdge}}), 0)
        << "the tank " << tank << " is cut at the bottom of its card at " << where;
}

/// Every tank, in its default skin, shows whole on a skin offer; the offer then shows its own skin again.
void CheckSkinPortraitsWhole(GameJourney& journey, const std::vector<Ref<ShopCard>>& cards, const std::string& where) {
    const auto skinOffer = std::ranges::find_if(
        cards, [](const Ref<ShopCard>& card) { return IsShown(*card->object) && IsShown(*card->imageTank->object); });
    ASSERT_NE(skinOffer, cards.end()) << "the shop offers a skin at " << where;
    ShopCard& card = **skinOffer;
    for (const DataTank& tank : TankIO::data) {
        card.ShowSkin(RowById(SkinIO::data, tank.skin_id));
        ExpectPortraitWhole(journey, card, tank.name, where);
    }
    card.ShowSkin(RowById(SkinIO::data, card.card.link_id));
    journey.Wait(1);
}

/// Each daily offer keeps its picture inside its card, off its type badge and its price, and its owned mark off the
/// picture. The mark shows on every offer for the check, and the screenshot shows them so.
void CheckDailyCards(GameJourney& journey, const std::string& where) {
    const std::vector<Ref<ShopCard>> cards = Scenes::FindComponents<ShopCard>();
    ASSERT_FALSE(cards.empty()) << where;
    CheckSkinPortraitsWhole(journey, cards, where);
    std::vector<std::pair<Ref<SceneObject>, bool>> marks;
    for (const Ref<ShopCard>& card : cards) {
        marks.emplace_back(card->owned, card->owned->IsActive());
        card->owned->SetActive(true);
    }
    journey.Screenshot("layout-" + where.substr(where.rfind(' ') + 1) + "-shop-owned");
    for (const Ref<ShopCard>& card : cards) {
        if (!IsShown(*card->object)) continue;
        const Ref<SceneObject> window = card->imageTank->object->Parent();
        ASSERT_TRUE(window->GetComponent<Mask>()) << "a skin offer's picture is not held in a window at " << where;
        const Area picture = BoxOf(*window);
        EXPECT_TRUE(Inside(picture, BoxOf(*card->imageFrame->object))) << card->object->Path() << " at " << where;
        const std::pair<const char*, Ref<SceneObject>> clear[] = {{"its type badge", card->textType->object->Parent()},
                                                                  {"its price", card->textGold->object->Parent()},
                                                                  {"its owned mark", card->owned},
                                                                  {"its name", card->textName->object}};
        for (const auto& [what, part] : clear) {
            EXPECT_FALSE(Covers(picture, BoxOf(*part)))
                << "the picture of " << card->object->Path() << " lies under " << what << " at " << where;
        }
    }
    for (const auto& [mark, shown] : marks) mark->SetActive(shown);
}

/// Once the ad has run its time, it offers its reward and no longer asks to be watched to the end.
void CheckAdWatched(GameJourney&, const std::string& where) {
    EXPECT_TRUE(FindShownText("Watch to the end to earn a reward").empty())
        << "the ad still asks to be watched at " << where;
    EXPECT_FALSE(FindShownText("Reward earned: tap Collect").empty()) << where;
}

/// Two members for the stage, by the ids that the stand-in gives no one.
constexpr int32_t kMemberIds[] = {900001, 900002};

Ref<PartyManager> Party() { return Scenes::FindComponent<PartyManager>(Inactive::Include); }

/// Where a seat's tank and pedestal show, as the lounge's camera draws them: the corners of the tank's meshes, and the
/// rim of the round pedestal; with `tankOnly`, the tank's alone.
Area SeatOnScreen(SceneObject& seat, bool tankOnly = false) {
    const Camera& camera = *CanvasLounge::Instance->cameraUI;
    const Ref<SceneObject> model = seat.Find("Model");
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto add = [&](const MeshRenderer& mesh, Vec3 local) {
        const Vec2 seen(camera.WorldToScreenPoint(mesh.object->TransformPoint(local)));
        box.min = glm::min(box.min, seen);
        box.max = glm::max(box.max, seen);
    };
    for (const Ref<MeshRenderer>& mesh : seat.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->mesh || (tankOnly && !mesh->object->IsWithin(model.Get()))) continue;
        const Bounds bounds = mesh->mesh->LocalBounds();
        const Vec3 middle = (bounds.min + bounds.max) / 2.0F;
        const Vec3 half = (bounds.max - bounds.min) / 2.0F;
        for (int step = 0; step < 24; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / 24;
            for (const float y : {bounds.min.y, bounds.max.y}) {
                const Vec3 rim(middle.x + half.x * std::cos(angle), y, middle.z + half.z * std::sin(angle));
                const Vec3 corner(step & 1 ? bounds.max.x : bounds.min.x, y, step & 2 ? bounds.max.z : bounds.min.z);
                add(*mesh, mesh->object->IsWithin(model.Get()) ? corner : rim);
            }
        }
    }
    return box;
}

/// The side menu's buttons keep off the chest slots, however many of them show.
void CheckSideMenuClear(GameJourney&, const std::string& where) {
    const Ref<SceneObject> chests = Scenes::Find("PageStart")->FindDescendant("ChestRow");
    for (const Ref<Button>& button : StartSideMenu::Instance->object->GetComponentsInChildren<Button>()) {
        if (!IsShown(*button->object)) continue;
        for (const Ref<SceneObject>& slot : chests->Children()) {
            EXPECT_FALSE(Covers(BoxOf(*button->object), BoxOf(*slot)))
                << button->object->Path() << " lies over " << slot->name << " at " << where << ": "
                << BoxOf(*button->object).min.y << " " << BoxOf(*slot).max.y;
        }
    }
}

/// Where the meshes below `root` show on the screen, vertex by vertex, but for those below `except`.
Area MeshesOnScreen(SceneObject& root, const SceneObject* except = nullptr) {
    const Camera& camera = *CanvasLounge::Instance->cameraUI;
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<MeshRenderer>& mesh : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->mesh || (except && mesh->object->IsWithin(except))) continue;
        for (const MeshVertex& vertex : mesh->mesh->Vertices()) {
            const Vec2 seen(camera.WorldToScreenPoint(mesh->object->TransformPoint(vertex.position)));
            box.min = glm::min(box.min, seen);
            box.max = glm::max(box.max, seen);
        }
    }
    return box;
}

/// Where the vertices of the meshes below `root` show on the screen, but for those below `except`.
std::vector<Vec2> VerticesOnScreen(SceneObject& root, const SceneObject* except) {
    const Camera& camera = *CanvasLounge::Instance->cameraUI;
    std::vector<Vec2> seen;
    for (const Ref<MeshRenderer>& mesh : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->mesh || (except && mesh->object->IsWithin(except))) continue;
        for (const MeshVertex& vertex : mesh->mesh->Vertices()) {
            seen.emplace_back(camera.WorldToScreenPoint(mesh->object->TransformPoint(vertex.position)));
        }
        // And the round rims between them, which a corner of a button may cover though it covers no vertex.
        const Bounds bounds = mesh->mesh->LocalBounds();
        const Vec3 middle = (bounds.min + bounds.max) / 2.0F;
        const Vec3 half = (bounds.max - bounds.min) / 2.0F;
        constexpr int kSteps = 96;
        for (int step = 0; step < kSteps; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / kSteps;
            for (const float y : {bounds.min.y, bounds.max.y}) {
                const Vec3 rim(middle.x + half.x * std::cos(angle), y, middle.z + half.z * std::sin(angle));
                seen.emplace_back(camera.WorldToScreenPoint(mesh->object->TransformPoint(rim)));
            }
        }
    }
    return seen;
}

/// No part of the player's stand lies under any of `over`: the side menu's buttons, or a page's panels.
void ExpectStandUncovered(const std::vector<Ref<SceneObject>>& over, const std::string& where) {
    SceneObject& seat = *CanvasLounge::Instance->myModel;
    const std::vector<Vec2> stand = VerticesOnScreen(seat, seat.Find("Model").Get());
    ASSERT_FALSE(stand.empty()) << where;
    for (const Ref<SceneObject>& part : over) {
        if (!IsShown(*part)) continue;
        const Area box = BoxOf(*part).Inset(Insets::All(kSlack));
        const auto under = std::ranges::count_if(stand, [&](Vec2 point) { return box.Contains(point); });
        EXPECT_EQ(under, 0) << part->Path() << " " << Describe(box) << " lies over " << under
                            << " points of the stand at " << where;
    }
}

/// The player's tank and its stand show whole: under the tank carousel, and over the play button and the chest row.
void CheckStandClear(GameJourney&, const std::string& where) {
    SceneObject& seat = *CanvasLounge::Instance->myModel;
    const Ref<SceneObject> model = seat.Find("Model");
    const Area tank = MeshesOnScreen(*model);
    const Area stand = MeshesOnScreen(seat, model.Get());
    const float carousel = Screen::Size().y - CanvasLounge::Instance->ignoreMouseScreenTopY;
    EXPECT_LE(tank.max.y, carousel + kSlack)
        << "the tank " << Describe(tank) << " runs under the carousel at " << where;
    std::vector<Ref<SceneObject>> below = {PageStart::Instance->buttonBattle, PageStart::Instance->buttonOnBoarding};
    for (const Ref<SceneObject>& slot : Scenes::Find("PageStart")->FindDescendant("ChestRow")->Children()) {
        below.push_back(slot);
    }
    for (const Ref<SceneObject>& part : below) {
        if (!IsShown(*part)) continue;
        const Area box = BoxOf(*part);
        EXPECT_LE(box.max.y, stand.min.y + kSlack)
            << part->Path() << " " << Describe(box) << " lies over the stand " << Describe(stand) << " at " << where;
    }
    std::vector<Ref<SceneObject>> beside;
    for (const Ref<Button>& button : StartSideMenu::Instance->object->GetComponentsInChildren<Button>()) {
        beside.push_back(button->object);
    }
    ExpectStandUncovered(beside, where);
}

/// A page of the ring spans the screen from side to side, with no empty bands beside it.
void CheckFillsTheWidth(GameJourney&, const std::string& where) {
    const Area page = BoxOf(*BackKey::Frontmost()->object);
    EXPECT_LE(page.min.x, kSlack) << where;
    EXPECT_GE(page.max.x, Screen::Size().x - kSlack) << where;
}

/// The side menu's buttons, where they show beside a page, keep off the page's own buttons.
void CheckSideMenuBeside(GameJourney&, const std::string& where) {
    const Ref<SceneObject> page = BackKey::Frontmost()->object;
    for (const Ref<Button>& side : StartSideMenu::Instance->object->GetComponentsInChildren<Button>()) {
        if (!IsShown(*side->object)) continue;
        for (const Ref<Button>& own : page->GetComponentsInChildren<Button>()) {
            if (!IsShown(*own->object)) continue;
            EXPECT_FALSE(Covers(BoxOf(*side->object), BoxOf(*own->object)))
                << side->object->Path() << " lies over " << own->object->Path() << " at " << where;
        }
    }
}

/// A sub-page is a page of its own over the lounge: no tab of the bottom menu is lit under it, and it reaches down to
/// the menu, or to the screen's edge where it has put the menu away, with no empty band between.
void CheckSubpageAlone(GameJourney& journey, const std::string& where) {
    const CanvasLounge& lounge = *CanvasLounge::Instance;
    for (const auto& [index, item] : CanvasLounge::mainmenu) {
        EXPECT_NE(item->GetComponent<Image>()->color, lounge.selected)
            << "the bottom menu's " << item->name << " is lit under a sub-page at " << where;
    }
    const bool menuShown = CanvasManager::loungeMenu->IsActiveInHierarchy();
    const float floor = menuShown ? BoxOf(*CanvasManager::loungeMenu).max.y : 0;
    const Area page = BoxOf(*BackKey::Frontmost()->object);
    EXPECT_NEAR(page.min.y, floor, kSlack)
        << "the sub-page's foot against " << (menuShown ? "the menu" : "the screen") << " at " << where;
    // Its side buttons, where they show beside it, keep off its own.
    CheckSideMenuBeside(journey, where);
}

/// The frontmost window lies whole between the wealth bar and the bottom menu.
void CheckWindowBetweenBars(GameJourney&, const std::string& where) {
    const Area panel = BoxOf(*BackKey::Frontmost()->object->Find("Panel"));
    EXPECT_TRUE(Inside(panel, PageWindow()))
        << "the window (" << panel.min.y << " to " << panel.max.y << ") runs under the bars at " << where;
}

/// Saving an empty name brings the refusal's toast, as long as the server's words make it, over the window: it keeps
/// off the window's title, its close button, its labels and its fields as the common check asks of any toast.
void CheckRefusalToast(GameJourney& journey, const std::string& where) {
    const Ref<PageMySettings> window = Scenes::FindComponent<PageMySettings>();
    const std::string name = window->inputUsername->GetText();
    window->inputUsername->SetText("");
    journey.TapText("Save");
    journey.WaitUntil("the refusal",
                      [] { return MessageManager::instance && IsShown(*MessageManager::instance->object); });
    journey.Wait(1);
    journey.Screenshot("layout-" + where.substr(where.rfind(' ') + 1) + "-settings-refused");
    EXPECT_THAT(ToastFaults(Unhidden), testing::IsEmpty()) << where;
    MessageManager::Clear();
    window->inputUsername->SetText(name);
}

/// The typing bar, which stands where a phone's keyboard would, over the bottom menu, covers the menu's raised tab too:
/// no part of it peeks out above the bar.
void CheckTypingBarCoversTheMenu(GameJourney&, const std::string& where) {
    const Ref<SceneObject> bar = Scenes::Find("KeyboardBar");
    float top = 0;
    for (const Ref<SceneObject>& part : bar->Children()) {
        if (part->name != "Outside" && IsShown(*part)) top = std::max(top, BoxOf(*part).max.y);
    }
    for (const auto& [index, item] : CanvasLounge::mainmenu) {
        const Area icon = BoxOf(*item->Find("Icon"));
        EXPECT_LE(icon.max.y, top + kSlack)
            << "the tab " << item->Path() << " " << Describe(icon) << " peeks out above the typing bar, which ends at "
            << top << " at " << where;
    }
}

/// The garage's tank shows whole between the page's title and the skin menu.
void CheckGarageTank(GameJourney&, const std::string& where) {
    const Ref<SceneObject> garage = Scenes::Find("PageGarage");
    const Area tank = SeatOnScreen(*CanvasLounge::Instance->myModel->Find("Model"));
    const std::optional<Area> title = LettersBox(*garage->Find("Heading")->GetComponentInChildren<Text>());
    ASSERT_TRUE(title) << where;
    EXPECT_LE(tank.max.y, title->min.y + kSlack) << "the tank reaches up into the title at " << where;
    const Area menu = BoxOf(*garage->FindDescendant("SkinMenu"));
    EXPECT_GE(tank.min.y, menu.max.y - kSlack) << "the tank reaches down into the skin menu at " << where;
    // Nor does an empty band lie under the menu, nor the menu run off the screen.
    EXPECT_GE(menu.min.y, -kSlack) << where;
    EXPECT_LE(menu.min.y, kThumb / 2) << "the skin menu stands " << menu.min.y << " pixels above the bottom at "
                                      << where;
    // The tank carousel stays over the garage, and its cards keep clear of the back button and the title under it.
    float carousel = std::numeric_limits<float>::max();
    for (const auto& [id, card] : MyTankSelector::Instance->myTankSelectors) {
        if (IsShown(*card->object)) carousel = std::min(carousel, BoxOf(*card->object).min.y);
    }
    const float gap = 6 * Screen::Size().x / Canvas::kWidth;
    EXPECT_GE(carousel - BoxOf(*garage->Find("Back")).max.y, gap)
        << "the back button touches the carousel at " << where;
    EXPECT_GE(carousel - title->max.y, gap) << "the title touches the carousel at " << where;
}

/// Every seat of the party shows its tank and its name clear of the side menu's buttons and under the tank carousel,
/// and no seat's name or tank lies over another seat's tank, nor a name over its own.
void CheckPartyStage(GameJourney&, const std::string& where) {
    std::vector<Ref<PartyPlayerElement>> seated;
    for (const Ref<PartyPlayerElement>& seat : Party()->partyPlayers) {
        if (seat->object->IsActive() && seat->modelTransform->ChildCount() > 0) seated.push_back(seat);
    }
    ASSERT_EQ(seated.size(), 3U) << "three tanks on the stage at " << where;
    for (const Ref<PartyPlayerElement>& seat : seated) {
        const std::optional<Area> name =
            seat->txtUsername->object->IsActiveInHierarchy() ? LettersBox(*seat->txtUsername) : std::nullopt;
        for (const Ref<PartyPlayerElement>& other : seated) {
            const Area tank = SeatOnScreen(*other->object, true);
            if (name) {
                EXPECT_FALSE(Covers(*name, tank))
                    << seat->object->name << "'s name " << Describe(*name) << " lies over " << other->object->name
                    << "'s tank " << Describe(tank) << " at " << where;
            }
            // The boxes of two tanks seen aslant meet at their corners before the tanks do.
            constexpr float kCornersMeet = 0.1F;
            const Area own = SeatOnScreen(*seat->object, true);
            const Vec2 shared = glm::max(glm::min(own.max, tank.max) - glm::max(own.min, tank.min), Vec2(0));
            const float smaller = std::min(own.Size().x * own.Size().y, tank.Size().x * tank.Size().y);
            if (other != seat) {
                EXPECT_LE(shared.x * shared.y, kCornersMeet * smaller)
                    << seat->object->name << "'s tank " << Describe(own) << " crowds " << other->object->name << "'s "
                    << Describe(tank) << " at " << where;
            }
        }
    }
    std::vector<Area> buttons;
    for (const Ref<Button>& button : StartSideMenu::Instance->object->GetComponentsInChildren<Button>()) {
        if (IsShown(*button->object)) buttons.push_back(BoxOf(*button->object));
    }
    const float carousel = Screen::Size().y - CanvasLounge::Instance->ignoreMouseScreenTopY;
    for (const Ref<PartyPlayerElement>& seat : Party()->partyPlayers) {
        if (!seat->object->IsActive()) continue;
        const Area tank = SeatOnScreen(*seat->object);
        const std::optional<Area> name = LettersBox(*seat->txtUsername);
        ASSERT_TRUE(name) << where;
        for (const Area& button : buttons) {
            EXPECT_FALSE(Covers(tank, button))
                << seat->object->name << "'s tank (" << tank.min.x << "," << tank.min.y << "-" << tank.max.x << ","
                << tank.max.y << ") lies under a side button at " << button.min.x << "," << button.min.y << " at "
                << where;
            EXPECT_FALSE(Covers(*name, button)) << seat->object->name << "'s name runs into a side button at " << where;
        }
        EXPECT_LE(name->max.y, carousel + kSlack)
            << seat->object->name << "'s name runs under the carousel at " << where;
        EXPECT_FALSE(Covers(*name, BoxOf(*PageStart::Instance->buttonBattle)))
            << seat->object->name << "'s name runs into the play button at " << where;
    }
}

/// Two members join, and the party's list names the player too, as its owner.
void SeatTheParty(GameJourney& journey) {
    Party()->AddPlayer(Party()->localUsername, Party()->localRefID, true, true, Appearance::mySkin.tank_id,
                       Appearance::mySkinPacked);
    Party()->AddPlayer("Bot Ada", kMemberIds[0], false, false, Appearance::mySkin.tank_id, Appearance::mySkinPacked);
    Party()->AddPlayer("Bot Bruno", kMemberIds[1], false, false, Appearance::mySkin.tank_id, Appearance::mySkinPacked);
    // Until the stage has moved for the party.
    journey.Wait(1);
}

/// The first of the player's online friends joins the party.
void SeatAFriend(GameJourney& journey) {
    const std::vector<FriendListPlayerData>& friends = GameCoordinator::Instance->social.Friends();
    ASSERT_FALSE(friends.empty()) << "the stand-in has friends online";
    Party()->AddPlayer(friends.front().UserName, friends.front().RefID, false, false, Appearance::mySkin.tank_id,
                       Appearance::mySkinPacked);
    journey.GoToPage(CanvasLounge::kSocialPage);
}

/// A friend in the player's party is marked so on the friends tab, with no button to invite them again; every other
/// friend has the button.
void CheckFriendsInParty(GameJourney&, const std::string& where) {
    const std::vector<Ref<PlayerStatus>> rows = Scenes::FindComponents<PlayerStatus>();
    ASSERT_FALSE(rows.empty()) << where;
    for (const Ref<PlayerStatus>& row : rows) {
        const bool member = Party()->Seats(row->refID);
        EXPECT_NE(IsShown(*row->btnOptions->object), member)
            << row->txtUsername->text << (member ? " is in the party and" : " is not in the party and")
            << " the invite button " << (member ? "shows" : "does not show") << " at " << where;
        EXPECT_EQ(IsShown(*row->inParty), member) << row->txtUsername->text << " at " << where;
    }
}

/// The party tab's list starts at the top of its panel, as the friends tab's does: no empty band lies above it.
void CheckPartyListAtTheTop(GameJourney&, const std::string& where) {
    const Ref<SceneObject> tab = PageSocial::Instance->contentParty;
    const Area panel = BoxOf(*tab);
    ASSERT_TRUE(IsShown(*tab->Find("Members"))) << "the party tab lists the party at " << where;
    const Area shown = BoxOf(*tab->Find("Members"));
    EXPECT_GE(shown.max.y, panel.max.y - kThumb / 2)
        << "an empty band of " << panel.max.y - shown.max.y << " pixels lies above \"Your party\" at " << where;
}

/// The tank page shows the player's tank where it showed it the first time, and as large: with a party or without, it
/// is the same. The tank idles, turning its turret, so a tenth of its size is let go.
void CheckTankPageTank(GameJourney&, const std::string& where) {
    const Ref<SceneObject> panels = PageAbility::Instance->rankLevel->object;
    ExpectStandUncovered({panels->Find("Player"), panels->Find("Tank")}, where);
    static std::optional<Area> alone;
    const Area tank = SeatOnScreen(*CanvasLounge::Instance->myModel->Find("Model"));
    if (!alone) alone = tank;
    const float give = 0.1F * alone->Size().x;
    EXPECT_NEAR(tank.Center().x, alone->Center().x, give) << where;
    EXPECT_NEAR(tank.Center().y, alone->Center().y, give) << where;
    EXPECT_NEAR(tank.Size().x, alone->Size().x, give) << where;
}

/// The names of a statistics table and their values stand side by side, row for row, inside the well that holds them.
void ExpectRowsInLine(Text& keys, Text& values, const std::string& where) {
    const auto baselines = [](Text& label) {
        std::vector<float> rows;
        const TextLayout& lines = label.Lines();
        const Area area = Rect::Of(label.object)->LocalArea();
        for (int line = 0; line < static_cast<int>(lines.lineWidths.size()); ++line) {
            const Vec2 at = lines.LineOrigin(line, area, label.align);
            rows.push_back(Canvas::ScreenAreaOf(*label.object, {at, at})->min.y);
        }
        return rows;
    };
    const std::vector<float> left = baselines(keys);
    const std::vector<float> right = baselines(values);
    EXPECT_EQ(left.size(), right.size()) << "\"" << keys.PlainText() << "\" at " << where;
    for (size_t row = 0; row < std::min(left.size(), right.size()); ++row) {
        EXPECT_NEAR(left[row], right[row], kSlack)
            << "row " << row << " of \"" << keys.PlainText() << "\" at " << where;
    }
    const Area well = BoxOf(*keys.object->Parent());
    for (Text* column : {&keys, &values}) {
        const std::optional<Area> letters = LettersBox(*column);
        EXPECT_TRUE(letters && Inside(*letters, well))
            << "\"" << column->PlainText() << "\" runs out of its well at " << where;
    }
}

/// Every ability of the tank shows its statistics now and at the next tier in line and inside the box.
void CheckUpgradeStats(GameJourney& journey, const std::string& where) {
    const Ref<AbilityUpgrade_Frame> box = Scenes::FindComponent<AbilityUpgrade_Frame>();
    for (const Ref<ButtonAbilityProgression>& ability : Scenes::FindComponents<ButtonAbilityProgression>()) {
        if (box->object->IsActive()) box->Close();
        journey.Wait(0.2F);
        ability->Click();
        journey.Wait(0.5F);
        SCOPED_TRACE(ability->textName->text);
        ExpectRowsInLine(*box->currectStatsKeys, *box->currentStatsValues, where);
        ExpectRowsInLine(*box->nextStatsKeys, *box->nextStatsValues, where);
        for (const Ref<Text>& column : {box->currectStatsKeys, box->currentStatsValues, box->nextStatsKeys,
                                        box->nextStatsValues, box->textAbilityDesc}) {
            ExpectReadable(*column, where);
        }
    }
}

struct Page {
    std::string name;
    std::function<void(GameJourney&)> open;
    /// What shows once it is open.
    std::function<bool()> ready;
    /// What the page must show besides, when it asks for more than the common checks.
    std::function<void(GameJourney&, const std::string& where)> check = {};
};

void OpenSettings(GameJourney& journey) {
    journey.Tap("CanvasOverlay/Settings");
    journey.WaitForText("Save");
}

auto FrontmostIs(std::string name) {
    return [name] { return Frontmost() == name; };
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"home", [](GameJourney&) {}, FrontmostIs("PageStart"),
         [](GameJourney& journey, const std::string& where) {
             CheckChestSlots(journey, where);
             CheckSideMenuClear(journey, where);
             CheckCarouselMark(journey, where);
             CheckStandClear(journey, where);
         }},
        {"home-party", SeatTheParty, FrontmostIs("PageStart"),
         [](GameJourney& journey, const std::string& where) {
             CheckPartyStage(journey, where);
             CheckSideMenuClear(journey, where);
             for (const int32_t member : kMemberIds) Party()->RemovePlayer(member);
         }},
        {"shop", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kShopPage); }, FrontmostIs("PageShop"),
         [](GameJourney& journey, const std::string& where) {
             CheckFillsTheWidth(journey, where);
             CheckDailyCards(journey, where);
         }},
        {"shop-bottom",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kShopPage);
             journey.ScrollTo("ShopGems");
         },
         FrontmostIs("PageShop")},
        {"shop-tank",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kShopPage);
             journey.ScrollTo("ShopTanks/5");
             journey.Tap("ShopTanks/5");
             journey.WaitUntil("the close view", FrontmostIs("Zoomed"));
             journey.Tap("ShopTanks/5/Zoomed/Panel/TankActions/AbilityButton");
         },
         FrontmostIs("Zoomed"), CheckCloseView},
        {"tanks", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kAbilityPage); },
         FrontmostIs("PageAbility"), CheckTankPageTank},
        {"tanks-party",
         [](GameJourney& journey) {
             SeatTheParty(journey);
             journey.GoToPage(CanvasLounge::kAbilityPage);
         },
         FrontmostIs("PageAbility"),
         [](GameJourney& journey, const std::string& where) {
             CheckTankPageTank(journey, where);
             EXPECT_FALSE(IsShown(*Party()->localPlayer->txtUsername->object))
                 << "the player's name follows the tank to the tank page at " << where;
             for (const int32_t member : kMemberIds) Party()->RemovePlayer(member);
         }},
        {"upgrade",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kAbilityPage);
             journey.Tap(Scenes::FindComponents<ButtonAbilityProgression>().front()->object);
         },
         FrontmostIs("AbilityUpgrade_Frame"), CheckUpgradeStats},
        {"chat", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kChatPage); }, FrontmostIs("PageChat"),
         CheckFillsTheWidth},
        {"chat-typing",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kChatPage);
             journey.TapText("Say");
         },
         [] { return static_cast<bool>(Scenes::Find("KeyboardBar")); }, CheckTypingBarCoversTheMenu},
        {"social", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kSocialPage); }, FrontmostIs("PageSocial"),
         CheckFillsTheWidth},
        {"social-party", SeatAFriend, FrontmostIs("PageSocial"), CheckFriendsInParty},
        {"party",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kSocialPage);
             PageSocial::Instance->SelectTab(2);
         },
         FrontmostIs("PageSocial"),
         [](GameJourney& journey, const std::string& where) {
             CheckPartyListAtTheTop(journey, where);
             Party()->Clear();
             PageSocial::Instance->SelectTab(0);
         }},
        {"garage", [](GameJourney& journey) { journey.TapText("Garage"); }, FrontmostIs("PageGarage"), CheckGarageTank},
        {"arenas", [](GameJourney& journey) { journey.TapText("Arenas"); }, FrontmostIs("PageArena"),
         CheckSubpageAlone},
        {"eternal", [](GameJourney& journey) { journey.TapText("Eternal"); }, FrontmostIs("PageEternal"),
         CheckSubpageAlone},
        {"bounty", [](GameJourney& journey) { journey.TapText("Bounty"); }, FrontmostIs("PageBounty"),
         CheckSubpageAlone},
        {"chest",
         [](GameJourney& journey) {
             journey.TapText("Bounty");
             journey.Wait(1);
             journey.TapText("Claim");
         },
         FrontmostIs("PageLootBox"),
         [](GameJourney& journey, const std::string& where) {
             const std::vector<Ref<SceneObject>> hint = FindShownText("Tap to continue");
             ASSERT_EQ(hint.size(), 1U) << where;
             ExpectReadable(*hint.front()->GetComponent<Text>(), where);
             CheckChestClear(journey, where);
         }},
        {"looking",
         [](GameJourney&) {
             // As it shows while an arena loads, before the game server has said anything.
             PagePreGame::Instance->SetText("Looking for game", 0, false);
             PagePreGame::Instance->loadingPanel->SetActive(true);
             PagePreGame::Instance->ResetLoading();
         },
         FrontmostIs("PagePreGame"), CheckLoadingBar},
        {"settings", OpenSettings, FrontmostIs("PageMySettings"),
         [](GameJourney& journey, const std::string& where) {
             CheckWindowBetweenBars(journey, where);
             CheckRefusalToast(journey, where);
         }},
        {"credits",
         [](GameJourney& journey) {
             OpenSettings(journey);
             journey.TapText("Credits");
             // It fades in over the lounge, and then stands in its place.
             journey.Wait(3);
         },
         FrontmostIs("PageCredits")},
        {"feedback",
         [](GameJourney& journey) {
             OpenSettings(journey);
             journey.TapText("Feedback");
         },
         FrontmostIs("PageFeedback"), CheckWindowBetweenBars},
        {"box",
         [](GameJourney&) {
             PageMessageBox::Instance->Show(
                 {.title = "Not enough gold", .message = "Buy more gold in the shop?", .buttonActive = {0, 1}});
         },
         FrontmostIs("PageMessageBox")},
        {"ad",
         [](GameJourney& journey) {
             journey.WaitForText("Free", 10);
             journey.TapText("Free");
         },
         [] { return static_cast<bool>(Scenes::Find("RewardedAd")); }},
        {"score",
         [](GameJourney& journey) {
             GameManager::battle_id = "a staged battle";
             CanvasManager::pageScore->SetActive(true);
             journey.WaitForText("Continue");
             // Until its numbers have counted up.
             journey.Wait(2);
         },
         [] { return Shown("PageScore"); }},
        {"ad-watched",
         [](GameJourney& journey) {
             journey.WaitForText("Free", 10);
             journey.TapText("Free");
             journey.WaitForText("Collect", 10);
         },
         [] { return static_cast<bool>(Scenes::Find("RewardedAd")); }, CheckAdWatched},
    };
    return pages;
}

/// Back to the home page with nothing open over it.
void CloseAll(GameJourney& journey) {
    for (int presses = 0; presses < 4 && Frontmost() != "PageStart"; ++presses) {
        if (Shown("PageScore")) {
            journey.TapText("Continue");
        } else {
            journey.PressKey(Key::Back);
        }
        journey.Wait(0.6F);
    }
    journey.WaitUntil("the home page alone", FrontmostIs("PageStart"));
}

void SweepThePages(const JourneyOptions& screen, const std::string& shape) {
    GameJourney journey({.screen = screen});
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(kStagedBattleScore));
    journey.ToLounge();
    journey.WaitUntil("the home page alone", FrontmostIs("PageStart"));
    for (const Page& page : Pages()) {
        SCOPED_TRACE(page.name);
        page.open(journey);
        journey.WaitUntil(page.name, page.ready);
        journey.Wait(1);
        journey.Screenshot("layout-" + shape + "-" + page.name);
        EXPECT_THAT(LayoutFaults(InView), testing::IsEmpty()) << page.name << " at " << shape;
        ExpectLabelsLegible(journey, "layout-" + shape + "-" + page.name, InView);
        ExpectWealthBarFromTheTop(page.name + " at " + shape);
        // A toast as long as any the game shows, the server's rule for a refused name, which finds its place on the
        // page: clear also of what may lie on other labels by design.
        MessageManager::Set(standin::kPlayerNameRule, 60);
        journey.Wait(1);
        journey.Screenshot("layout-" + shape + "-" + page.name + "-toast");
        EXPECT_THAT(ToastFaults(Unhidden), testing::IsEmpty()) << page.name << " at " << shape;
        MessageManager::Clear();
        if (page.check) page.check(journey, page.name + " at " + shape);
        CloseAll(journey);
    }
}

/// The side menu's buttons keep their places and sizes as the party's Leave and the advert's Free come and go.
void SideButtonsHoldStill(const JourneyOptions& screen, const std::string& shape) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    const Ref<SceneObject> menu = StartSideMenu::Instance->object;
    const Ref<SceneObject> leave = StartSideMenu::Instance->buttonPartyLeave->object;
    const Ref<SceneObject> free = menu->FindDescendant("AdOffer");
    const auto places = [&](bool withLeave, bool withFree) {
        leave->SetActive(withLeave);
        free->SetActive(withFree);
        journey.Wait(0.2F);
        std::map<std::string, Area> seen;
        for (const Ref<Button>& button : menu->GetComponentsInChildren<Button>()) {
            if (IsShown(*button->object)) seen[button->object->Path()] = BoxOf(*button->object);
        }
        return seen;
    };
    const std::map<std::string, Area> fewest = places(false, false);
    for (const auto [withLeave, withFree] : {std::pair{false, true}, {true, false}, {true, true}}) {
        SCOPED_TRACE(fmt::format("{} with leave {} and free {}", shape, withLeave, withFree));
        const std::map<std::string, Area> now = places(withLeave, withFree);
        for (const auto& [path, box] : fewest) {
            ASSERT_TRUE(now.contains(path)) << path;
            EXPECT_NEAR(now.at(path).min.x, box.min.x, 0.5F) << path;
            EXPECT_NEAR(now.at(path).min.y, box.min.y, 0.5F) << path;
            EXPECT_NEAR(now.at(path).max.y, box.max.y, 0.5F) << path;
        }
    }
    journey.Screenshot("side-menu-whole-" + shape);
    CheckSideMenuClear(journey, shape);
}

}  // namespace

TEST(Journey, SideButtonsHoldStillOnAPhone) { SideButtonsHoldStill(kPhone, "phone"); }
TEST(Journey, SideButtonsHoldStillOnATallPhone) { SideButtonsHoldStill(kTallPhone, "tall"); }
TEST(Journey, SideButtonsHoldStillOnATablet) { SideButtonsHoldStill(kTablet, "tablet"); }

TEST(Journey, LayoutOnAPhone) { SweepThePages(kPhone, "phone"); }
TEST(Journey, LayoutOnATallPhone) { SweepThePages(kTallPhone, "tall"); }
TEST(Journey, LayoutOnATablet) { SweepThePages(kTablet, "tablet"); }

}  // namespace hb
