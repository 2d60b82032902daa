#pragma once

#include <deque>

#include "platform/render/rendering.h"
#include "platform/scene/bindings.h"

namespace hb {

/// A new object with one component, filled in as content would.
template <class T>
Ref<T> Make(std::string_view fields, Vec3 position = {}, SceneObject* parent = nullptr) {
    // Like content, the entries stay where they are for the whole run.
    static std::deque<Json> entries;
    InstallRendering();
    const Ref<SceneObject> object = SceneObject::Create("Object", parent);
    object->SetActive(false);
    object->SetLocalPosition(position);
    const Ref<T> component = object->AddComponent<T>();
    ReadContext context{.strict = true, .object = object};
    Bindings bind(entries.emplace_back(Json::Parse(fields)), context);
    component->Describe(bind);
    bind.RejectUnknownFields();
    object->SetActive(true);
    return component;
}

}  // namespace hb
