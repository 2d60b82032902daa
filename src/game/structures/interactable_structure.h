#pragma once

#include "game/interactable/interactable.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace hb {

/// What bases, gates, walls and towers share. They are synchronised before their start step.
class InteractableStructure : public Interactable {
public:
    /// Applies the record, and joins the match if it has health left.
    void OnInteractableSync(float nHealth, BitInteractable iBit, float nRotOnce, TypeTeam nTeam) override;
    void OnStart() override;

protected:
    /// The material colour that shows the team.
    static constexpr std::string_view kTeamTint = "_TintRed";
    static constexpr Color kFallenTint{0.5F, 0.5F, 0.5F, 1};
    static constexpr Color kFallenGlass{0.3F, 0.3F, 0.3F, 0.27F};
    static constexpr float kSmallBarScale = 0.33F;
    /// The full health of gates and walls.
    static constexpr float kBarrierHealth = 150;

    /// Runs when the structure has become active.
    virtual void OnJoinedMatch() = 0;
    /// Alive, and its team not defeated.
    bool IsStanding() const;
    void PlayAnimation(const std::string& state) const;
    /// Replaces a material from content, which others share, by a copy.
    static void MakePrivate(MaterialPtr& material);
    /// Gives the material to every mesh on and below `root`. Either may be missing.
    static void Paint(const SceneObject* root, const MaterialPtr& material);
};

}  // namespace hb
