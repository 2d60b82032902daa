#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/component.h"

namespace hb {

/// The component classes that content can name.
class ComponentRegistry {
public:
    struct Type {
        std::shared_ptr<Component> (*make)();
        bool (*matches)(const Component&);
        detail::UpdateSteps steps;
    };

    /// `ComponentRegistry::Add<Image, Text, Button>()`; each goes by the name of its class.
    template <class... T>
    static void Add() {
        (Add(typeid(T), {.make = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); },
                         .matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                         .steps = detail::UpdateStepsOf<T>()}),
         ...);
    }

    static const Type* Find(std::string_view name);

private:
    static void Add(const std::type_info& type, Type entry);
};

}  // namespace hb
