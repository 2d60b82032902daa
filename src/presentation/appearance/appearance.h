#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_catalogue.h"
#include "core/signals/stop_light.h"
#include "platform/async/lifetime.h"

namespace hb {

class InteractableTank;
class TrailRenderer;

/// A tank's look. Each match tank owns one; the statics keep the lounge's tank and the skins the player has chosen.
class Appearance {
public:
    static constexpr std::string_view fileMySkins = "mySkinDefaults";

    /// The skin of the tank in the lounge, and the same packed.
    static inline DataSkin mySkin;
    static inline uint32_t mySkinPacked = 0;
    /// The chosen skin of each tank type, the most recently used first.
    static inline std::vector<DataSkin> mySkins;
    /// Set once the lounge tank has been chosen.
    static inline StopLight<> signal;

    /// The mesh in bits 0-5, the material in bits 6-12 and the palette in bits 13-28. The tank type travels beside it.
    static uint32_t PackSkin(const DataSkin& skin);
    static DataSkin UnpackSkin(uint32_t packed);
    static std::string PathModel(const DataSkin& skin, int level);
    static std::string PathMaterial(const DataSkin& skin, int level);

    /// The skin chosen for a tank type, else its default one.
    static DataSkin GetMySelectedSkin(uint8_t tank_id);
    /// Shows a tank type in the lounge. `refresh` rebuilds the model even if it is the one already shown.
    static void GetLoungeTank(uint8_t tank_id, bool refresh);
    /// Remembers and shows a skin, and tells the coordinator.
    static void SetLoungeSkin(DataSkin skin);
    static void SetLoungeMesh(const DataSkin& skin);
    static void SetLoungePalette(const DataSkin& skin);

    static void LoadMySelectedSkin();
    static void SaveMySelectedSkins();
    static void DeleteIfExists();

    explicit Appearance(InteractableTank* tank);

    /// Builds the model and finds the speed trail, once the tank knows its skin and team.
    void Init();
    void SetMesh();
    void SpeedTails(bool on);

private:
    void ShowTeam();

    Ref<InteractableTank> tank;
    Ref<TrailRenderer> trailRenderer;
};

}  // namespace hb
