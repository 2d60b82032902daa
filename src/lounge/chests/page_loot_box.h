#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/data_catalogue.h"
#include "core/data/data_player.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class Animator;
class Camera;
class CanvasGroup;
class CameraFilter;
class Image;
class MeshRenderer;
class RawImage;
class Text;

/// The page on which a chest opens and deals its contents one card at a time: ability cards fill a bar towards their
/// next upgrade, skin cards show the tank in the skin, and gold counts up to the new balance. It also makes the three
/// requests that open a chest: one of the row ("/myLoot"), one bought in the shop ("/shopLootBox") and a reward chest
/// ("/award").
class PageLootBox : public Component {
public:
    /// The `open` of a reply whose chest has just been opened and carries its contents.
    static constexpr int32_t kJustOpened = -4;
    /// The chest models by `materialIndex`: the one of the row's, the shop's and the awarded chests, and the bounty's.
    static constexpr uint8_t kPlainChest = 0;
    static constexpr uint8_t kGoldChest = 1;

    static inline Ref<PageLootBox> Instance;
    /// The chest being shown, and the entry of it on show.
    static inline DataMyLoot loot;
    static inline DataMyCards activeCard;
    /// The lounge page to return to, and where the interface camera stood.
    static inline int32_t loungeIndex = 0;
    static inline Vec3 memoryCameraPosition{};
    /// What the server said when it last refused to open a chest; emptied by each request.
    static inline std::string refusal;
    /// A request to open a chest is under way.
    bool requesting = false;

    /// The chest's material by `materialIndex`: the row's and the shop's chests, then the bounty's.
    std::vector<MaterialPtr> materials;
    uint8_t materialIndex = 0;
    /// The 3D chest, whose renderers tagged "LootBox" wear the material, and the animator with the triggers "Open",
    /// "Click" and "Close". Its own camera draws it into `chestView`.
    Ref<SceneObject> lootBox3D;
    Ref<Camera> chestCamera;
    Ref<RawImage> chestView;
    Ref<Animator> animator;
    /// The lounge's interface camera and its full-screen filter, which is on while the page is open. Empty: the
    /// lounge's own.
    Ref<Camera> cameraUI;
    Ref<CameraFilter> cameraFx;
    /// The card on show.
    Ref<SceneObject> item;
    Ref<Text> textTitle;
    Ref<Text> cardName;
    Ref<Text> cardType;
    Ref<Text> textType;
    Ref<Text> textHeader;
    Ref<Image> cardImage;
    Ref<Image> cardFrame;
    Ref<Image> imageStars;
    Ref<RawImage> imageTank;
    Ref<SceneObject> rareFX;
    Ref<SceneObject> epicFX;
    Ref<SceneObject> legendaryFX;
    /// The bar of an ability card.
    Ref<SceneObject> steps;
    Ref<Image> stepsBar;
    Ref<Image> stepsArrow;
    Ref<Text> stepsCount;
    Ref<Text> textNew;
    Ref<SceneObject> stack;
    Ref<Text> textStack;
    /// The counter of a gold card.
    Ref<SceneObject> stepsGold;
    Ref<Text> textStepsGold;
    /// The cards still to come.
    Ref<Text> textCardLeft;
    Ref<SceneObject> textCardLeftParent;
    Ref<CanvasGroup> textCardCanvasGroup;
    Ref<CanvasGroup> canvasGroup;

    void OpenLootBox(const std::string& myLoot_id, uint8_t index);
    void BuyLootBox(uint16_t id, uint8_t mat);
    void OpenRewardBox(const std::string& myLoot_id, uint8_t index);
    Task<> OpenRequest(std::string _id, uint16_t id, std::string path);
    /// Shows a chest that the server has already opened, on the chest model of `index`: each caller names its own,
    /// so that no opening wears the model of the one before it.
    void OpenLootBox(const DataMyLoot& myLoot, uint8_t index);
    /// How long a card stays up before a tap deals the next one or closes the page.
    static constexpr double kCardSeenSeconds = 0.6;
    /// Deals the next card, or closes after the last one; a tap on a card that has only just come does nothing.
    void NextItem();
    /// Deals no further card and closes the page at once, giving the lounge back; its cards the lounge already holds.
    void Skip();
    void Close();

    /// The renderers that wear the chest's material.
    const std::vector<Ref<MeshRenderer>>& ChestRenderers() const { return _meshRenderer; }

    /// The state of the count-up, for the card on show.
    uint32_t Used() const { return used; }
    uint32_t Count() const { return count; }
    bool IsCounting() const { return isRunning; }
    uint16_t ItemIndex() const { return itemIndex; }
    bool IsClosing() const { return closingInProcess; }
    /// While the page shows, the lounge's controls stay put away, whatever under it comes back meanwhile.
    static bool CoversLounge() { return Instance && Instance->object->IsActive(); }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void UpdateLounge();
    void SetAbility(const DataCard& card);
    void SetFrame(const DataCard& card);
    void SetModel(const DataCard& card);
    void SetGold(const DataCard& card);
    void UpdateSteps(uint32_t myUsed, uint32_t myCount);
    void FadeCardsLeft();
    void HideLounge();
    void RestoreLounge();
    void PlaceChest();
    void FindLoungeCamera();
    void MemoryStore();
    void MemoryRestore() const;

    std::vector<Ref<MeshRenderer>> _meshRenderer;
    uint16_t itemIndex = 0;
    double cardDealtAt = 0;
    uint32_t used = 0;
    uint32_t count = 0;
    uint32_t amount = 0;
    uint16_t stepChanged = 0;
    bool isRunning = false;
    float isRunningTimer = 0;
    float isRunningDelay = 0.09F;
    bool closingInProcess = false;
    TweenId _tweenPunchID = 0;
};

}  // namespace hb
