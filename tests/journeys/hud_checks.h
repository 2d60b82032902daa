#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/area.h"

// What every page and the HUD of a match must keep to, whatever the screen's shape.
namespace hb {

class JourneyDriver;
struct Bitmap;

/// The mean colour of a picture over an area of the screen, y up.
Color MeanColour(const Bitmap& picture, const Area& area);
/// The contrast ratio of two colours, from 1 to 21, as it is reckoned for text on the web.
float Contrast(Color one, Color other);

/// Whether two areas come closer than `apart` pixels, across and up; a negative distance lets them overlap by as much.
bool Covers(const Area& one, const Area& other, Vec2 apart = Vec2(-1));
/// Where an element's rectangle lies on the screen, if it is shown.
std::optional<Area> ShownAreaOf(SceneObject& element);

/// Where a tank's or structure's floating bar lies on the screen, its name with it, if it is shown.
std::optional<Area> BarAreaOf(std::uint8_t nid);

/// No two labels of the HUD and the match's pages (or of one page) lie over each other, and every one that is not on
/// the ability bar or for developers is as large as the game's body text.
void ExpectLabelsReadable(const std::string& name, const Ref<SceneObject>& within = {});
/// A bar over the arena lies whole within the screen while its owner shows, and shows not at all while its owner is
/// wholly off the screen. No bar lies under the top bar or the HUD's buttons, nor over another bar, a tank's or a
/// structure's, no emote over a name or health, its own tank's included, or away from above its own tank's name, no
/// message under the HUD's buttons, over a tank's name or health, over another message, or off the
/// screen, no passing panel (see `ExpectPanelsApart`) or tutorial marker over the clock or a bar, and no marker over
/// the top bar, the minimap, the lag note or the HUD's buttons.
void ExpectBarsClear(const std::string& name);
/// A passing panel that has just shown among bars that stand still lies over none of them, where it has a place clear
/// of them all, of the minimap, the lag note, the own tank and the other panels.
void ExpectPanelOffTheBars(const std::string& name, SceneObject& panel);
/// A team wears its colour on the minimap, on its tanks' rings and on its bars' frames; the player's own tank is
/// white on the minimap, and health is green for the own team and red for the others.
void ExpectTeamColours(const std::string& name);
/// The passing panels of the HUD (the tutorial's tour step and hint, the toast, the banner, the respawn count, the
/// healing note and the kill banner) each show whole on the screen, and none covers another, the minimap, the lag
/// note, the HUD's buttons or any of the player's own tank.
void ExpectPanelsApart(const std::string& name);
/// The tutorial's tour step lies over no structure's bar, which tells how much of what it describes stands, and its
/// hint over no bar where it has room clear of them all (see `ExpectPanelOffTheBars`), also after the camera has moved.
void ExpectTutorialPanelsOffTheStructureBars(const std::string& name);
/// Where the arena is crowded, the toast keeps clear of the bars nearest to `focus`, where the player looks: of as many
/// of the nearest as leave it a place clear of them all.
void ExpectToastOffTheFight(const std::string& name, Vec2 focus);
/// Every text set on those panels, in whatever colour its markup gives it, stands out against the panel, also where
/// the panel lies over the brightest ground.
void ExpectPanelTextsLegible(const std::string& name);
/// Each label on each row of a list reads on what lies under it: its colour stands out from the row's, or it has an
/// outline that stands out from its colour. Draws one frame without the labels, to see the rows under them.
void ExpectRowsReadable(JourneyDriver& journey, const std::string& name, SceneObject& list);
/// Each taken seat of the waiting room's roster holds its player's and tank's names whole on its card, and both read
/// on every team's colour.
void ExpectRosterReadable(JourneyDriver& journey, const std::string& name);
/// Side by side in a row of a list, no two labels come closer than 0.4 of the body text's size, outlines included.
void ExpectColumnsApart(const std::string& name, SceneObject& list);
/// No damage or healing number lies over the HUD's top bar, minimap, lag note, buttons or passing panels, over a bar,
/// a name or a message over the arena, or over or beside another number. Returns how many numbers show.
int ExpectNumbersClear(const std::string& name);

/// The minimap lies over the arena and all that floats over it, tanks, shots and bars alike, and is opaque where it
/// shows its picture and dots: drawn without the arena, it looks the same. Takes the screenshot `name`, and one
/// without the arena.
void ExpectMiniMapOverTheArena(JourneyDriver& journey, const std::string& name);

/// While a box is open, it and its dimmed backdrop lie over every other text of the overlay, the HUD and the tutorial:
/// toasts, banners, hints and notices alike.
void ExpectBoxInFront(const std::string& name);

}  // namespace hb
