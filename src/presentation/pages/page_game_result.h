#pragma once

#include <array>

#include "core/data/match_flags.h"
#include "platform/scene/template.h"

namespace hb {

class PageGameResultElement;
class Text;

/// Lists the teams by place once the match is over.
class PageGameResult : public Component {
public:
    /// The slots and their labels, first place first.
    std::vector<Ref<SceneObject>> place;
    std::vector<std::string> placeName{"1st", "2nd", "3rd", "4th"};
    /// In the order of `kTeams`.
    std::array<std::string, kTeams.size()> typeTeamName{"Team Fire", "Team Sky", "Team Peace", "Team Rose"};
    Template elementTemplate;
    /// Tells the player at once how the match went for the own team.
    Ref<Text> title;
    /// Milliseconds between two steps of the count.
    int pointsUpdateInterval = 42;
    int destructiblesUpdateInterval = 171;
    std::vector<Ref<PageGameResultElement>> elements;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Builds the page as soon as the server has sent the score.
    Task<> StartScoreSetupAsync();
    void Build();

    bool init = false;
    /// The elements are built.
    bool ready = false;
    int32_t pointsTimer = 0;
    int32_t destructiblesTimer = 0;
};

}  // namespace hb
