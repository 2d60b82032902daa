#pragma once

#include <map>
#include <string>

#include "platform/text/text.h"
#include "standin/state/refusal.h"

namespace hb::standin {

/// Reads a whole text as a number, or throws a Refusal that names the field.
template <class T>
T RequireNumber(std::string_view text, const std::string& field) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number) throw Refusal("The field \"" + field + "\" must be a number in range.");
    return *number;
}

struct WebRequest {
    bool Has(const std::string& field) const { return fields.contains(field); }

    /// Empty when the field is missing.
    std::string Text(const std::string& field) const { return Has(field) ? fields.at(field) : std::string(); }

    template <class T>
    T Number(const std::string& field) const {
        return RequireNumber<T>(Text(field), field);
    }

    std::string path;
    /// The form's fields, and those of the query.
    std::map<std::string, std::string> fields;
    std::string authorization;
};

}  // namespace hb::standin
