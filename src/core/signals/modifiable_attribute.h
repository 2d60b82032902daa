#pragma once

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "platform/async/event.h"

namespace hb {

/// The ways in which a `ModifiableAttribute` combines its values.
struct ModifiableAttributeAggretator {
    static bool Any(const std::vector<bool>& values) { return std::ranges::count(values, true) > 0; }
    static bool All(const std::vector<bool>& values) { return std::ranges::count(values, false) == 0; }
    static float Product(const std::vector<float>& values) {
        return std::accumulate(values.begin(), values.end(), 1.0F, std::multiplies<>());
    }
    static float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0F); }
};

/// A value that several parties influence without knowing of each other: each adds a modifier and keeps the handle.
template <class T>
class ModifiableAttribute : public Object {
public:
    using Aggregate = T (*)(const std::vector<T>&);

    /// The handle of one modifier. It may be empty, and may outlive its attribute; dropping it removes nothing.
    class Reference {
    public:
        Reference() = default;

        explicit operator bool() const { return id != 0; }
        T Value() const { return value; }
        void Remove() const {
            if (attribute) attribute->Remove(*this);
        }

    private:
        friend class ModifiableAttribute;
        Reference(ModifiableAttribute* attribute, std::uint64_t id, T value)
            : attribute(attribute), id(id), value(value) {}

        Ref<ModifiableAttribute> attribute;
        std::uint64_t id = 0;
        T value{};
    };

    /// Raised after every add, remove and clear, whether or not the value changed.
    Event<> OnValueChanged;

    ModifiableAttribute(Aggregate aggregationFunction, T baseValue)
        : aggregate(aggregationFunction), baseValueRef(Add(baseValue)) {}

    T Value() const { return aggregate(values); }
    T BaseValue() const { return baseValueRef.Value(); }
    void SetBaseValue(T value) {
        Remove(baseValueRef);
        baseValueRef = Add(value);
    }

    Reference Add(T value) {
        const Reference reference(this, ++lastId, value);
        ids.push_back(reference.id);
        values.push_back(value);
        OnValueChanged.RaiseUnguarded();
        return reference;
    }

    void Remove(const Reference& reference) {
        const auto id = std::ranges::find(ids, reference.id);
        if (reference.attribute == this && id != ids.end()) {
            values.erase(values.begin() + (id - ids.begin()));
            ids.erase(id);
        }
        OnValueChanged.RaiseUnguarded();
    }

    /// Removes every modifier and keeps the base value.
    void Clear() {
        ids.assign(1, baseValueRef.id);
        values.assign(1, baseValueRef.value);
        OnValueChanged.RaiseUnguarded();
    }

private:
    /// The modifiers in the order they were added, the base value among them.
    std::vector<std::uint64_t> ids;
    std::vector<T> values;
    std::uint64_t lastId = 0;
    Aggregate aggregate;
    Reference baseValueRef;
};

}  // namespace hb
