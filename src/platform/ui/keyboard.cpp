#include "platform/ui/keyboard.h"

#include "platform/input/input.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace hb {

std::shared_ptr<Keyboard> Keyboard::Open(std::string text, int characterLimit) {
    static std::weak_ptr<Keyboard> current;
    if (const auto previous = current.lock()) previous->Cancel();

    // The bar's listeners own the handle, so the bar works whether or not the caller keeps it.
    const auto keyboard = std::make_shared<Keyboard>();
    current = keyboard;
    const Ref<SceneObject> bar = keyboard->bar = Template::Load("UI/KeyboardBar").Instantiate();
    const Ref<InputField> field = bar->GetComponentInChildren<InputField>();
    field->characterLimit = characterLimit;
    field->isKeyboard = true;
    field->onChange.Add([keyboard](const std::string& typed) { keyboard->text = typed; });
    field->onSubmit.Add([keyboard](const std::string&) { keyboard->Close(KeyboardStatus::Done); });
    // The bar is the keyboard, so it goes when the editing ends: a press outside it, the back key, the app going to the
    // background or the bar's own object going. Enter ends it too, and its submit, which follows, closes it as done.
    field->editingArea = bar->FindDescendant("Bar");
    field->onEndEdit.Add([keyboard](const std::string&) {
        if (!Input::KeyPressed(Key::Enter)) keyboard->Cancel();
    });
    bar->FindDescendant("Done")->GetComponent<Button>()->onClick.Add(
        [keyboard] { keyboard->Close(KeyboardStatus::Done); });
    field->SetText(std::move(text));
    field->Focus();
    return keyboard;
}

void Keyboard::Close(KeyboardStatus result) {
    if (Status() != KeyboardStatus::Visible) return;
    status = result;
    bar->Destroy();
}

}  // namespace hb
