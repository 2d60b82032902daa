#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "core/shell/front_view.h"
#include "platform/scene/component.h"

namespace hb {

class Text;

/// A short toast that hides itself. Its operations do nothing while there is no overlay.
///
/// Where it shows, and for as long, it takes the free place nearest its own in the room that the bars in front leave
/// (see `RoomInFront`), so that it covers no text or control in front (see `TextAndControlsInFront`), and where there
/// is none, the place that covers the least that matters: never a title or a window's control where it can help it
/// (see `NearestFreeMove`); over a window it lies wholly off the window's panel or wholly within it, clear of its
/// frame. Where no place is free at its width, it first narrows, its lines wrapping, to fit between what flanks it or
/// within the window's panel.
/// During a match the HUD places it among its own passing panels instead.
class MessageManager : public Component {
public:
    static inline Ref<MessageManager> instance;
    /// The narrowest it grows, in canvas units, to keep off what flanks it: a few words to a line still read.
    static constexpr float kLeastWidth = 400;

    Ref<Text> text;

    /// Replaces what it shows, for so many seconds. An empty message hides it.
    static void Set(const std::string& message, float duration);
    static void Clear();
    /// Shows a toast that answers what the player asked of `about` (a refusal, say). It is stale once `about` is
    /// settled: see `Settle`.
    static void Answer(const std::string& message, float duration, std::string_view about);
    /// Ends the toast while it shows an answer about `about`: the action has since been taken, tried again, or left
    /// with the box it was asked in. Any other toast stays.
    static void Settle(std::string_view about);
    /// Whether the toast shows an answer about `about` now.
    static bool Answering(std::string_view about);
    /// Tells the player, once a run, that a change was not saved. Waits for the overlay when there is none yet.
    static void TellSaveFailed();
    void Hide() { object->SetActive(false); }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Gives back the place that its rectangle gives it, and the width that it narrowed from.
    void ReturnHome();
    /// The widths, widest first and no narrower than still reads, at which it would keep off a part beside it.
    std::vector<float> NarrowerWidths(const Area& area, const std::vector<ShownPart>& taken, float gap,
                                      float unit) const;

    /// How far it stands from that place now, in canvas units.
    float moved = 0;
    /// Its width over the lounge where nothing flanks it, in canvas units.
    float fullWidth = 0;
    /// The width that it narrowed to, 0 while it has its own.
    float narrowedTo = 0;
    /// What the toast it shows answers, empty for one that answers nothing.
    std::string answers;
};

}  // namespace hb
