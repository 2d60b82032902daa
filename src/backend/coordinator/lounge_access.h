#pragma once

#include <cstdint>

// For the coordinator client's source files only. The lounge is gone from the moment a match starts loading, well
// before the match runs, so each widget is checked for itself.
namespace hb {

bool NoMatchRuns();
void SetPlayButton(uint8_t state);
void HideIntermission();

}  // namespace hb
