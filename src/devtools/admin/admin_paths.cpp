/*
 * Turns keys and names from the server into paths, giving no value when one could lead somewhere
 * else.
 */
#include "devtools/admin/admin_paths.h"

#include <algorithm>

#include "platform/io/http_form.h"
#include "platform/text/text.h"

namespace hb::admin {

std::optional<std::string> PathSegment(std::string_view key) {
    if (key.empty() || key == "." || key == "..") return std::nullopt;
    return UrlEncode(key);
}

std::optional<std::string> ResourceIn(std::string_view folder, std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // The test is on whole steps, so "a/../b" is refused while "a..b" passes.
    const std::vector<std::string_view> steps = Split(name, '/');
    if (std::ranges::any_of(steps, [](std::string_view step) { return step.empty() || step == "." || step == ".."; })) {
        return std::nullopt;
    }
    return std::string(folder).append(name);
}

}  // namespace hb::admin
