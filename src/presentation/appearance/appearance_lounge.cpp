// The tank on the lounge's stage, and the skins that the player has chosen.
#include "backend/coordinator/game_coordinator.h"
#include "core/logging/debug.h"
#include "core/shell/message_manager.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "platform/io/cache_serializer.h"
#include "platform/io/local_files.h"
#include "platform/scene/scenes.h"
#include "platform/text/text.h"
#include "presentation/appearance/appearance.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

std::filesystem::path SkinsFile() { return DataFolder::Path() / Appearance::fileMySkins; }

/// The parent of the lounge's tank model, also while the lounge is hidden. Empty when there is no lounge.
Ref<SceneObject> LoungeStage() {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->name == "CanvasLounge") return root->Find("TankPlato/TankPlatoPartyNumber0/Model");
    }
    return {};
}

void MoveToFront(const DataSkin& skin) {
    std::erase_if(Appearance::mySkins, [&](const DataSkin& entry) { return entry.tank_id == skin.tank_id; });
    Appearance::mySkins.insert(Appearance::mySkins.begin(), skin);
    Appearance::SaveMySelectedSkins();
}

/// Redoes as little of the lounge's tank as the change needs.
void Show(const DataSkin& skin, bool rebuild) {
    const DataSkin& shown = Appearance::mySkin;
    if (rebuild || skin.tank_id != shown.tank_id || skin.mesh_id != shown.mesh_id) {
        Appearance::SetLoungeMesh(skin);
    } else if (skin.palette_id != shown.palette_id || skin.material_id != shown.material_id) {
        Appearance::SetLoungePalette(skin);
    }
}

}  // namespace

DataSkin Appearance::GetMySelectedSkin(uint8_t tank_id) {
    if (const DataSkin* chosen = FindRow(mySkins, &DataSkin::tank_id, tank_id)) return *chosen;
    const DataTank* row = FindRow(TankIO::data, &DataTank::id, tank_id);
    return row ? RowById(SkinIO::data, row->skin_id) : DataSkin{};
}

void Appearance::GetLoungeTank(uint8_t tank_id, bool refresh) {
    const bool remembered = FindRow(mySkins, &DataSkin::tank_id, tank_id) != nullptr;
    const DataSkin skin = GetMySelectedSkin(tank_id);
    if (!remembered || mySkins.front().tank_id != tank_id) MoveToFront(skin);
    Show(skin, refresh || !remembered);
}

void Appearance::SetLoungeSkin(DataSkin skin) {
    MoveToFront(skin);
    Show(skin, false);
    if (GameCoordinator::Instance) GameCoordinator::Instance->UpdateTank();
}

void Appearance::SetLoungeMesh(const DataSkin& skin) {
    if (const Ref<SceneObject> stage = LoungeStage()) {
        TankModel::RemoveAll(*stage);
        TankModel::CreateForDisplay(skin, GameX::meshLevelLounge, *stage);
    }
    SetLoungePalette(skin);
}

void Appearance::SetLoungePalette(const DataSkin& skin) {
    const Ref<SceneObject> stage = LoungeStage();
    if (!stage || !TankModel::Paint(*stage, skin, GameX::materialLevelLounge)) {
        Debug::Log(fmt::format("No Palette found id: {}", skin.palette_id));
    }
    mySkin = skin;
    mySkinPacked = PackSkin(skin);
}

void Appearance::LoadMySelectedSkin() {
    if (!LocalFiles::Exists(SkinsFile())) return;
    // A damaged file is set aside rather than deleted: a folder in its place could not be deleted, nor written over.
    const auto use = [](std::string_view bytes) { mySkins = FromCacheBytes<std::vector<DataSkin>>(bytes); };
    if (!LocalFiles::ReadOrSetAside(SkinsFile(), "chosen-skin file", use)) Debug::LogError("LoadMySelectedSkin fail");
}

void Appearance::SaveMySelectedSkins() {
    // A failed write leaves the earlier file whole, so there is nothing to delete.
    if (LocalFiles::Write(SkinsFile(), ToCacheBytes(mySkins))) return;
    Debug::LogError("SaveMySelectedSkins fail");
    MessageManager::TellSaveFailed();
}

void Appearance::DeleteIfExists() { LocalFiles::DeleteIfExists(SkinsFile()); }

}  // namespace hb
