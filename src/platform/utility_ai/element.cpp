/*
 * Builds scorers and actions from JSON by class name. `Register` fills a table of makers, and
 * `Read` looks the name up, makes the element and lets its `Describe` take the settings.
 */
#include "platform/utility_ai/element.h"

#include <map>

#include "platform/text/type_name.h"

namespace hb::utility {
namespace {

// Created on first use, so registering works even during static initialization.
auto& Makers() {
    static std::map<std::string, std::shared_ptr<Element> (*)()> makers;
    return makers;
}

}  // namespace

void Element::Register(const std::type_info& type, std::shared_ptr<Element> (*make)()) {
    Makers().emplace(NameOfType(type), make);
}

std::shared_ptr<Element> Element::Read(const Json& json, ReadContext& context) {
    // The short form `"Selector"` is read as `{"Selector": {}}`.
    if (json.IsString()) return Read(Json::Object({{json.AsString(), Json::Object()}}), context);
    if (json.AsObject().size() != 1) throw JsonError("expected one class name with its settings");

    const auto& [name, settings] = json.AsObject().front();
    try {
        const auto maker = Makers().find(name);
        if (maker == Makers().end()) throw JsonError("there is no such scorer or action");
        std::shared_ptr<Element> element = maker->second();
        Bindings bind(settings, context);
        element->Describe(bind);
        // Has to follow `Describe`, which is what tells the bindings the known fields.
        bind.RejectUnknownFields();
        return element;
    } catch (const JsonError& error) {
        throw error.Inside(name);
    }
}

}  // namespace hb::utility
