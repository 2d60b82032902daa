#pragma once

#include <string>

#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;

/// The loading bar under the start logo.
class LoginVisuals {
public:
    /// The steps of a first start that do not load a table.
    static constexpr float kFixedSteps = 5;

    static inline float CurrentLoadingProgress = 0;
    /// The number of steps in all.
    static inline float TotalLoadedObjects = kFixedSteps;
    /// The number of steps done so far.
    static inline float TotalObjectsToBeLoaded = 0;
    static inline Ref<Text> LoadingText;
    static inline Ref<Image> LoadingImage;

    /// Takes over the overlay's bar, for a start that loads this many tables.
    static void Begin(size_t tableCount);
    static void AddLoadingProgress(const std::string& text);
};

}  // namespace hb
