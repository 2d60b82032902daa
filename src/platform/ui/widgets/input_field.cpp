/*
 * Edits text from keystrokes and clicks and draws the caret over the label that shows it. One
 * field at a time has the focus, which all fields share. The caret counts characters, not bytes,
 * and also serves as an index into the label's glyphs, so the label must hold one glyph for each
 * character. While a field has the focus, each late update slides its label to keep the caret in
 * view.
 */
#include "platform/ui/widgets/input_field.h"

#include "platform/application.h"
#include "platform/input/input.h"
#include "platform/scene/bindings.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paint/atlas.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr char32_t kMaskCharacter = U'•';
constexpr double kBlinkSeconds = 1.06;
constexpr float kCaretWidth = 3;

}  // namespace

void InputField::Describe(Bindings& bind) {
    Widget::Describe(bind);
    HB_FIELDS(bind, text, label, placeholder, masked, multiline, characterLimit, editingArea, onChange, onEndEdit,
              onSubmit);
    HB_ACTIONS(bind, Focus);
}

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    MoveCaret(CharacterCount(text));
    Show();
    onChange.Raise(std::string(text));
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->text = masked ? "" : text;
    // One bullet for each character, so that caret places match the hidden text.
    for (std::size_t i = masked ? CharacterCount(text) : 0; i > 0; --i) AppendCharacter(label->text, kMaskCharacter);
    label->overflow = true;
    label->wrap = multiline;
}

void InputField::Focus() {
    if (focused == this || !IsActiveAndEnabled()) return;
    // The other field's EndEdit clears the focus and turns text input off, so it must run before
    // both are set here.
    if (focused) focused->EndEdit();
    focused = this;
    MoveCaret(CharacterCount(text));
    Application::SetTextInput(true);
}

void InputField::EndEdit() {
    if (focused != this) return;
    // Cleared before the event, so that a handler may focus a field and a nested EndEdit returns
    // at once.
    focused = nullptr;
    Application::SetTextInput(false);
    onEndEdit.Raise(std::string(text));
}

bool InputField::KeepsEditingFor(const SceneObject* pressed) const {
    return pressed == object.Get() || (pressed && editingArea && pressed->IsWithin(editingArea.Get()));
}

void InputField::OnDisable() { EndEdit(); }

void InputField::OnApplicationPause(bool paused) {
    if (paused) EndEdit();
}

void InputField::FocusNext() {
    const auto fields = object->GetComponentInParent<Canvas>()->object->GetComponentsInChildren<InputField>();
    const auto own = static_cast<std::size_t>(std::ranges::find(fields, this, &Ref<InputField>::Get) - fields.begin());
    const Ref<InputField> next = fields[(own + 1) % fields.size()];
    // After the last field comes the first; a next field that takes no input leaves the focus
    // here.
    if (next->IsInteractable()) next->Focus();
}

void InputField::OnClick(Vec2 position) {
    Focus();
    const std::optional<Vec2> point = label ? ToLocal(*label->object, position) : std::nullopt;
    if (!point) return;
    // The line counts before the place in it.
    const auto distanceTo = [&](std::size_t index) {
        const Vec2 offset = glm::abs(CaretArea(index).Center() - *point);
        return std::pair(offset.y, offset.x);
    };
    const std::size_t shown = label->Lines().glyphs.size();
    std::size_t nearest = 0;
    for (std::size_t index = 1; index <= shown; ++index) {
        if (distanceTo(index) < distanceTo(nearest)) nearest = index;
    }
    MoveCaret(nearest == shown ? CharacterCount(text) : nearest);
}

void InputField::Type(const Keystroke& keystroke) {
    if (!keystroke.text.empty()) return Insert(keystroke.text);
    // The caret is unsigned, so stepping back from 0 must be held at 0; Backspace there replaces
    // nothing and raises nothing.
    const std::size_t before = caret > 0 ? caret - 1 : 0;
    switch (keystroke.key) {
        case Key::Backspace: return Replace(before, caret, "");
        case Key::Delete: return Replace(caret, caret + 1, "");
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CharacterCount(text));
        case Key::Tab: return FocusNext();
        case Key::Back: return EndEdit();
        case Key::Enter:
            if (multiline) return Insert("\n");
            // The edit ends first, so onEndEdit comes before onSubmit.
            EndEdit();
            return onSubmit.Raise(std::string(text));
    }
}

void InputField::Insert(std::string_view typed) {
    std::string accepted;
    std::size_t length = CharacterCount(text);
    for (std::size_t offset = 0; offset < typed.size();) {
        const char32_t character = NextCharacter(typed, offset);
        if (character < U' ' && !(multiline && character == U'\n')) continue;
        // With 8 characters, a limit of 10 and 5 typed, the first 2 go in. Dropped control
        // characters do not count, and a limit of 0 means none.
        if (characterLimit > 0 && std::cmp_greater(++length, characterLimit)) break;
        AppendCharacter(accepted, character);
    }
    Replace(caret, caret, accepted);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    // Turns character places into byte offsets: in "aéb" place 2 is byte 3.
    const std::size_t start = FirstCharacters(text, from).size(), end = FirstCharacters(text, to).size();
    if (start == end && with.empty()) return;
    text.replace(start, end - start, with);
    MoveCaret(from + CharacterCount(with));
    Show();
    onChange.Raise(std::string(text));
}

void InputField::MoveCaret(std::size_t to) {
    caret = std::min(to, CharacterCount(text));
    caretMovedAt = Clock::Seconds();
}

// Gives the caret before the glyph at this index, or after the last one, in the label's own
// coordinates. The label must be set.
Area InputField::CaretArea(std::size_t index) const {
    const TextLayout& lines = label->Lines();
    int line = 0;
    float x = 0;
    if (index < lines.glyphs.size()) {
        line = lines.glyphs[index].line;
        x = lines.glyphs[index].x;
    } else if (!lines.glyphs.empty()) {
        line = static_cast<int>(lines.lineWidths.size()) - 1;
        const PlacedGlyph& last = lines.glyphs.back();
        // After a final line feed the last glyph is still on the line above, so the caret starts
        // the empty line.
        x = last.line == line ? last.x + last.advance : 0;
    }
    const float size = lines.format.size;
    const Vec2 foot = lines.LineOrigin(line, Rect::Of(label->object)->LocalArea(), label->align) + Vec2(x, -size / 5);
    return {foot, foot + Vec2(kCaretWidth, size * 1.1f)};
}

void InputField::OnLateUpdate() {
    if (!label) return;
    const Ref<Rect> rect = Rect::Of(label->object);
    Vec2 wanted{};
    if (focused == this) {
        const Area window = rect->LocalArea(), cursor = CaretArea(caret);
        const Area end = CaretArea(CharacterCount(text));
        // Slides no further than the end of the text needs, and otherwise only as far as the caret does.
        wanted = {std::max(slide.x, std::min(0.0f, window.max.x - end.max.x)),
                  std::min(slide.y, std::max(0.0f, window.min.y - end.min.y))};
        // Runs last, since the caret must show whatever the end of the text asks for. With a
        // window from 0 to 100 and a caret ending at 130, a slide of 0 becomes -30.
        wanted = glm::max(glm::min(wanted, window.max - cursor.max), window.min - cursor.min);
        wanted *= multiline ? Vec2(0, 1) : Vec2(1, 0);
    }
    if (wanted == slide) return;
    // Only the change is added, which keeps the label's own position underneath.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + wanted - slide);
    slide = wanted;
}

void InputField::PaintOver(Painter& painter, const Area& /*area*/) {
    if (focused != this || !label) return;
    // Time runs from the last caret move, so a moved caret shows at once: 0.53 seconds on, then
    // 0.53 off.
    if (std::fmod(Clock::Seconds() - caretMovedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
    painter.SetTransform(label->object->WorldMatrix());
    painter.Quad(CaretArea(caret), Atlas::Shared().White(), label->color);
}

}  // namespace hb
