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

        explicit operator bool() const { return cell != nullptr; }
        T Value() const { return cell ? *cell : T{}; }
        /// Changes what the modifier contributes, without raising `OnValueChanged`.
        void SetValue(T value) const {
            if (cell) *cell = value;
        }
        void Remove() const {
            if (attribute) attribute->Remove(*this);
        }

    private:
        friend class ModifiableAttribute;
        Reference(ModifiableAttribute* attribute, T value) : attribute(attribute), cell(std::make_shared<T>(value)) {}

        Ref<ModifiableAttribute> attribute;
        std::shared_ptr<T> cell;
    };

    /// Raised after every add, remove and clear, whether or not the value changed.
    Event<> OnValueChanged;

    ModifiableAttribute(Aggregate aggregationFunction, T baseValue)
        : aggregate(aggregationFunction), baseValueRef(Add(baseValue)) {}

    /// Aggregates the modifiers as they are now.
    T Value() const {
        std::vector<T> values;
        values.reserve(cells.size());
        for (const auto& cell : cells) values.push_back(*cell);
        return aggregate(values);
    }
    T BaseValue() const { return baseValueRef.Value(); }
    void SetBaseValue(T value) {
        Remove(baseValueRef);
        baseValueRef = Add(value);
    }

    Reference Add(T value) {
        const Reference reference(this, value);
        cells.push_back(reference.cell);
        OnValueChanged.RaiseUnguarded();
        return reference;
    }

    /// Removes the handle's modifier, if it is one of this attribute's, and raises `OnValueChanged` either way.
    void Remove(const Reference& reference) {
        if (const auto cell = std::ranges::find(cells, reference.cell); reference.cell && cell != cells.end()) {
            cells.erase(cell);
        }
        OnValueChanged.RaiseUnguarded();
    }

    /// Removes every modifier and keeps the base value.
    void Clear() {
        cells.assign(1, baseValueRef.cell);
        OnValueChanged.RaiseUnguarded();
    }

private:
    /// The modifiers in the order they were added, the base value among them.
    std::vector<std::shared_ptr<T>> cells;
    Aggregate aggregate;
    Reference baseValueRef;
};

}  // namespace hb
