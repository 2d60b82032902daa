#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): everything but the frame-rate samples.
/// The lounge's five pages and the swiping between them.
class CanvasLounge : public Component {
public:
    static inline Ref<CanvasLounge> Instance;

    static inline bool fpsRecorded = false;
    static inline std::vector<float> fpsCounters;

    /// Ends the sampling and gives the samples.
    static std::vector<float> GetSetFPSRecords() {
        fpsRecorded = true;
        return fpsCounters;
    }
};

}  // namespace hb
