#pragma once

#include <optional>
#include <string>

#include "core/web/web_request.h"

namespace hb::admin {

/// Posts an editor's save to the administrator web API and gives the text of the reply once it has gone through.
///
/// A save that does not go through is logged with `caller`, as in "ToolCard.Save()", and the administrator is told
/// at once in a box: the server's own words when it gave a reason, in a refusal or in the "msg" of its reply, or else
/// what went wrong on the way. Then nothing is given.
Task<std::optional<std::string>> PostSave(WebRequest request, std::string caller);

/// Tells the administrator that a save failed, and why.
void TellSaveFailed(const std::string& why);

}  // namespace hb::admin
