#pragma once

#include "core/signals/stop_light.h"
#include "platform/scene/component.h"

namespace hb {

class CanvasGroup;
class Image;
class RawImage;
class Text;
struct LeaderboardPlayer;

/// One row of the leaderboard.
class LeaderBoardPlayer : public Component {
public:
    Ref<RawImage> tankImage;
    Ref<Text> txtPlayerName;
    Ref<Text> txtTakedowns;
    Ref<Text> txtXP;
    Ref<Text> txtRank;
    Ref<Image> backgroundImage;
    /// It has been filled.
    bool initialized = false;

    void Describe(Bindings& bind) override;
};

/// The live leaderboard of the endless mode. Rows wait until it is shown, but no longer than half a minute.
class PageGameLeaderboard : public Component {
public:
    static inline Ref<PageGameLeaderboard> Instance;

    /// Requests that came while there was no page.
    static inline std::vector<std::function<void()>> lateCallbacks;

    std::vector<Ref<LeaderBoardPlayer>> Top5;
    Ref<LeaderBoardPlayer> You;
    Ref<CanvasGroup> canvasGroup;

    static void Show();
    static void UpdateMyScore(const LeaderboardPlayer& player);
    /// Other players' scores count only towards the own rank.
    static void UpdatePlayer(const LeaderboardPlayer& /*player*/) {}
    /// Fills the top rows, in the order given.
    static void SetPlayers(const std::vector<LeaderboardPlayer>& players);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Task<> FillOwnRow(LeaderboardPlayer player);
    Task<> FillTopRows(std::vector<LeaderboardPlayer> players);

    StopLight<> initialization;
    bool shown = false;
};

}  // namespace hb
