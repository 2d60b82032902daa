#pragma once

#include "platform/scene/component.h"

namespace hb {

class Text;

/// The news, which pop up once the start logo has gone.
class PageNotify : public Component {
public:
    Ref<Text> notes;
    /// What scales in; the whole page unless set.
    Ref<SceneObject> window;

    void SetTextAndActive(const std::string& text);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the same news in its child "Content/TextNotes".
class PageNotes : public Component {
public:
    void OnStart() override;
};

}  // namespace hb
