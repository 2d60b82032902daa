#pragma once

#include <string_view>

#include "platform/io/json.h"

// Turns a scene or template file into plain trees: parameters, theme values, styles, nested templates and overrides are
// all worked in. Each object keeps the files it came from under "source", for error messages. Results last for the
// whole run. Private to this folder.
namespace hb {

/// The tree of the template's root object.
const Json& ExpandTemplate(std::string_view path);
/// A list of the scene's root objects.
const Json& ExpandScene(std::string_view path);
/// The same for a scene file that has been read already, as `path`; the result is not kept.
Json ExpandSceneFile(std::string_view path, Json scene);

/// In an object's entry, a key that starts with a capital names a component.
inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace hb
