#pragma once

#include <string_view>

namespace hb {

/// Whether a resource event tells of currency gained or spent.
enum class ResourceFlow { Source, Sink };

/// The analytics service. Sessions and events go to the local log; nothing leaves the machine.
class Analytics {
public:
    /// With manual handling, Initialize() starts no session: the game calls StartSession() and EndSession().
    static void SetManualSessionHandling(bool manual);
    static void Initialize();

    /// Ends the running session first, if there is one.
    static void StartSession();
    static void EndSession();
    static bool HasSession();

    static void DesignEvent(std::string_view name, float value);
    static void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                              std::string_view itemId);
};

}  // namespace hb
