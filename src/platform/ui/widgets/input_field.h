#pragma once

#include <string>

#include "platform/ui/widgets/widget.h"

namespace hb {

class Text;
struct Keystroke;

/// Text that the player can edit. A tap starts the editing; Enter, the back key, a press elsewhere, its object going
/// away and the app going to the background end it, as they put a phone's keyboard away.
class InputField : public Widget {
public:
    /// The field that is being edited, if any. It takes the keystrokes, all but a back key that `PassesBackKey`.
    static Ref<InputField> Focused() { return focused; }

    const std::string& GetText() const { return text; }
    /// Raises `onChange` when the text differs. Only typing is held to `characterLimit`.
    void SetText(std::string value);

    void Focus();
    void EndEdit();
    /// Whether pressing `pressed` leaves the editing going: the field itself, or anything in its `editingArea`.
    bool KeepsEditingFor(const SceneObject* pressed) const;
    /// For the event system: one keystroke while it has the focus.
    void Type(const Keystroke& keystroke);
    /// Whether the back key, once it has ended the editing, goes on to the page as well. A field on a page shows no
    /// keyboard that the key could visibly put away, so there one press of it both ends the editing and closes the
    /// page; only a field that is itself the keyboard (`isKeyboard`) keeps the key, as the keyboard goes with it.
    bool PassesBackKey() const { return !isKeyboard; }

    void OnClick(Vec2 position) override;
    void PaintOver(Painter& painter, const Area& area) override;
    void Describe(Bindings& bind) override;
    void OnEnable() override { Show(); }
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    /// Shows the text. It slides to keep the caret in view, so its parent should have a `Mask`.
    Ref<Text> label;
    /// Active while the text is empty.
    Ref<SceneObject> placeholder;
    /// Shows dots in place of the characters.
    bool masked = false;
    /// Wraps, and Enter starts a new line.
    bool multiline = false;
    /// 0: none.
    int characterLimit = 0;
    /// Where presses do not end the editing, such as a bar around the field with its send button. None: the field.
    Ref<SceneObject> editingArea;
    /// The field is the on-screen keyboard's own, shown only while it is being edited.
    bool isKeyboard = false;

    Event<const std::string&> onChange;
    /// The editing ended, in whatever way.
    Event<const std::string&> onEndEdit;
    /// The editing ended with Enter.
    Event<const std::string&> onSubmit;

private:
    void Show();
    void Insert(std::string_view typed);
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void MoveCaret(std::size_t to);
    void FocusNext();
    /// A caret before the character at `index`, in the label's space.
    Area CaretArea(std::size_t index) const;

    static inline Ref<InputField> focused;

    std::string text;
    /// In characters.
    std::size_t caret = 0;
    double caretMovedAt = 0;
    /// How far the label has been moved from its place.
    Vec2 slide{};
};

}  // namespace hb
