#pragma once

#include "core/data/match_flags.h"
#include "core/signals/invoking_action.h"
#include "platform/scene/component.h"

namespace hb {

class FollowPlayers;
class Image;
class PageGameResult;
class Text;

/// Announces the fall of bases and the end of the match, and then opens the result.
class PageGameStatus : public Component {
public:
    static inline Ref<PageGameStatus> Instance;

    Ref<PageGameResult> pageGameResult;
    Ref<SceneObject> pageGameOver;
    Ref<Text> text;
    Ref<Image> backgroundImage;
    Ref<FollowPlayers> followPlayers;

    /// Announces a team's defeat. With `Empty`, or when that defeat decides the match, it announces the end.
    static void Show(TypeTeam team);
    static void Hide();
    /// Goes on to the lounge and its score page.
    static void Close();
    static void CloseOnBoardingGame(const std::string& dummy);
    void ShowPageGameResult();

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override { init = true; }
    /// A page that is shown again begins with its text on.
    void OnEnable() override;

private:
    void ShowOwnDefeat();
    void ShowOtherDefeat(TypeTeam team);
    void ShowGameOver();
    void EndOwnDefeat();

    bool init = false;
    bool gameOverInProgress = false;
    /// The own base has fallen, so the follow list has to be kept up to date.
    bool cosmaticHack = false;
    /// Ends the banner.
    InvokingAction::Handle invokingPulse;
};

}  // namespace hb
