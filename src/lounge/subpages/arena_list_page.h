#pragma once

#include "core/data/match_flags.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

class Image;
struct DataArena;

/// A sub-page that lists arenas, each with a play button of its own that asks the coordinator for a match there. The
/// list is made once, from the arena table as it is when the page first shows.
class ArenaListPage : public Component {
public:
    /// The lounge's tank, hidden while the page shows.
    Ref<SceneObject> model;
    Template entryTemplate;
    Ref<SceneObject> buttonArenas;
    /// When set, the face that every entry's button shares.
    Ref<Image> imageButton;

    size_t EntryCount() const { return entries; }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Whether the page lists this arena.
    virtual bool Lists(const DataArena& arena) const = 0;
    /// The arena page also puts away the side and bottom menus.
    virtual bool HidesMenus() const = 0;

private:
    void BuildEntries();

    size_t entries = 0;
};

}  // namespace hb
