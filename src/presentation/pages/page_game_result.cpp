/*
 * Builds the list of team results and then counts the scores up step by step. Outside the tutorial
 * it polls until the game manager has result teams, and enabling the page again after its start
 * rebuilds the list. Each build places one element per team, in the order of the results, and
 * restarts both timers. From then on OnUpdate moves the points and the destructibles forward, each
 * at its own interval.
 */
#include "presentation/pages/page_game_result.h"

#include "core/tools/util.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/pages/page_game_result_element.h"

namespace hb {
namespace {

constexpr int kScorePollMs = 250;

}  // namespace

void PageGameResult::Describe(Bindings& bind) {
    HB_FIELDS(bind, place, placeName, typeTeamName, elementTemplate, title, pointsUpdateInterval,
              destructiblesUpdateInterval);
}

void PageGameResult::OnStart() {
    init = true;
    if (!GameManager::onBoarding) StartScoreSetupAsync();
}

void PageGameResult::OnEnable() {
    // Before OnStart has run there is nothing to rebuild; the first build is left to the polling.
    if (init) Build();
}

Task<> PageGameResult::StartScoreSetupAsync() {
    // The wait also ends when the game manager goes away, in which case Build returns without
    // doing anything.
    while (IsAlive() && GameManager::Instance && GameManager::Instance->resultTeams.empty())
        co_await Delay(kScorePollMs);
    if (IsAlive()) Build();
}

void PageGameResult::Build() {
    if (!GameManager::Instance) return;
    // The old elements are destroyed first, so a rebuild does not stack a second set on the same
    // places.
    for (const auto& element : std::exchange(elements, {})) element->object->Destroy();

    const std::vector<TypeTeam>& teams = GameManager::Instance->resultTeams;
    // The shortest of the three lists sets the limit, so surplus teams are not shown.
    for (std::size_t index = 0; index < std::min({teams.size(), place.size(), placeName.size()}); ++index) {
        const TypeTeam team = teams[index];
        // A value that is no team counts as the first.
        const std::size_t look =
            static_cast<std::size_t>(std::ranges::find(kTeams, team) - kTeams.begin()) % kTeams.size();
        const auto element = elementTemplate.Instantiate(place[index])->GetComponent<PageGameResultElement>();
        element->imageFrame->color = GameX::GetTeamColor(kTeams[look]);
        element->textTeam->text = typeTeamName[look];
        element->textPlace->text = placeName[index];
        element->SetScore(GameManager::Instance->resultTeamScores[team]);
        element->frameYou->SetActive(team == LocalPlayer::team);
        elements.push_back(element);
        place[index]->SetActive(true);
    }
    // A player whose team is not listed, such as a spectator, keeps the neutral title.
    if (title && std::ranges::find(teams, LocalPlayer::team) != teams.end())
        title->text = teams.front() == LocalPlayer::team ? "Victory" : "Defeat";
    // Both timers start at the build, so the first step comes only after a full interval.
    pointsTimer = destructiblesTimer = Util::GetTime();
    ready = true;
}

void PageGameResult::OnUpdate() {
    if (!ready || Util::TimeDiff(pointsTimer) <= pointsUpdateInterval) return;
    // A slow frame makes up for the steps it missed, so that the count takes no longer on a slow phone.
    const auto stepsDue = [](int32_t timer, int interval) {
        // With an interval of 40 and 130 elapsed, 3 steps are due; the remaining 10 are lost, as
        // the timer restarts from now. The inner max keeps an interval of 0 from dividing by zero.
        return std::max(1, Util::TimeDiff(timer) / std::max(1, interval));
    };
    // The steps have to be worked out before the timer is reset, or the elapsed time would be
    // gone.
    const int pointSteps = stepsDue(pointsTimer, pointsUpdateInterval);
    pointsTimer = Util::GetTime();
    for (const auto& element : elements) element->CountPoints(pointSteps);

    // Reached only on frames in which the points moved, so the destructibles never step more often
    // than the points do.
    if (Util::TimeDiff(destructiblesTimer) <= destructiblesUpdateInterval) return;
    const int destructibleSteps = stepsDue(destructiblesTimer, destructiblesUpdateInterval);
    destructiblesTimer = Util::GetTime();
    for (const auto& element : elements) element->CountDestructibles(destructibleSteps);
}

}  // namespace hb
