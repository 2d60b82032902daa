/*
 * Turns resource names into files by trying an ordered list of root folders, where the first match
 * wins. Reading and existence checks go through `Locate`, which refuses names that could step out
 * of a root, while `List` walks the roots itself. The root list is shared static state without a
 * lock, and a change to it counts from the next lookup on.
 */
#include "platform/io/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/io/build_info.h"
#include "platform/text/text.h"

namespace hb {
namespace {

namespace fs = std::filesystem;

// The base folder stays last, because added roots go in front of it, and nothing removes an entry,
// so `back()` is valid.
std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots{fs::path(BuildInfo::kSourceFolder) / "content"};
    return roots;
}

bool StaysInside(std::string_view name) {
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    // Empty steps are refused too: a name with a leading slash is an absolute path, and `root /
    // name` would then drop the root.
    return std::ranges::none_of(Split(name, '/'),
                                [](std::string_view step) { return step.empty() || step == "." || step == ".."; });
}

}  // namespace

void Content::SetRoot(fs::path folder) { Roots().back() = std::move(folder); }

void Content::AddRoot(fs::path folder) { Roots().insert(Roots().begin(), std::move(folder)); }

std::optional<fs::path> Content::Locate(std::string_view name, std::string_view extension) {
    if (!StaysInside(name)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        fs::path file = root / std::string(name).append(extension);
        // With an error code, a path that cannot be examined counts as absent and the search goes
        // on to the next root instead of throwing.
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

bool Content::Exists(std::string_view name, std::string_view extension) { return Locate(name, extension).has_value(); }

std::string Content::Read(std::string_view name, std::string_view extension) {
    const std::optional<fs::path> path = Locate(name, extension);
    if (!path) throw ContentError(fmt::format("{}{}: there is no such resource", name, extension));
    const std::ifstream file(*path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}{}: the file cannot be read", name, extension));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json Content::ReadJson(std::string_view name, std::string_view extension) {
    try {
        return Json::Parse(Read(name, extension));
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}{}: {}", name, extension, error.what()));
    }
}

std::vector<std::string> Content::List(std::string_view extension) {
    // A name found in several roots is listed once, and the set does the sorting.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code missingRoot;
        // A root that cannot be opened gives an end iterator here, so it is skipped.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missingRoot)) {
            const std::string file = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && file.ends_with(extension)) {
                names.insert(file.substr(0, file.size() - extension.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace hb
