#pragma once

#include <string>
#include <vector>

#include "core/data/catalogue_flags.h"
#include "core/data/data_catalogue.h"
#include "platform/scene/template.h"

namespace hb {

class AdminCard;
class RenderBox;
class Button;
class Toggle;

/// The look of a card of a rarity.
struct CardFace {
    std::string frame;
    std::string stars;
    int32_t gold = 0;
};

/// The first of the administrator's editors: every card as a tile, four rarity buttons and a save.
class ToolCard : public Component {
public:
    static inline Ref<ToolCard> Instance;
    static inline Ref<AdminCard> selectedAdminCard;

    Ref<SceneObject> toolPalette;
    Ref<SceneObject> adminTankSelect;
    Ref<SceneObject> model;
    Ref<Button> buttonCardCommon;
    Ref<Button> buttonCardRare;
    Ref<Button> buttonCardEpic;
    Ref<Button> buttonCardLegendary;
    Ref<Button> buttonSave;
    Template adminCardTemplate;
    Ref<SceneObject> contentCards;
    Ref<SceneObject> sceneBlock;
    Ref<Toggle> toggleNonActive;
    std::vector<Ref<AdminCard>> toolCards;

    static CardFace FaceOf(TypeCard type);
    /// Clears the other rarities and sets this one; every other bit stays.
    static TypeCard WithRarity(TypeCard type, TypeCard rarity);

    void SetCardCommon() { SetRarity(TypeCard::Common); }
    void SetCardRare() { SetRarity(TypeCard::Rare); }
    void SetCardEpic() { SetRarity(TypeCard::Epic); }
    void SetCardLegendary() { SetRarity(TypeCard::Legendary); }
    void Save();
    void ToggleNonActive();
    void DeleteSkinCache();
    void ToogleTool();

    Ref<AdminCard> CreateCard(const DataCard& card);
    void SetCard(AdminCard& tile);
    void SetCardVisual(AdminCard& tile);
    void SetButton(TypeCard type);
    bool SetSkinImage(AdminCard& tile);
    void ShowSaveIfAllowed();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void SetRarity(TypeCard rarity);
    Task<> CreateCards();
    Task<> KeepPortrait(Ref<AdminCard> tile, Ref<RenderBox> box);
    Task<> Send();
};

}  // namespace hb
