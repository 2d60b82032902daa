#pragma once

#include <vector>

#include "platform/physics/layer_matrix.h"

namespace hb {

/// Knows the enabled colliders and, once per fixed step, finds and reports their contacts. Private to this folder.
class ContactTracker {
public:
    static ContactTracker& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }
    void Step(const LayerMatrix& matrix);

private:
    enum class Phase { Enter, Stay, Exit };

    /// A collider's way through the step. It lives only while no game code runs.
    struct Proxy {
        Vec3 min;
        Vec3 max;
        LayerMask layer;
        LayerMask meets;
        Vec3 motion;
        Collider* collider;
    };
    struct Side {
        /// Whether the collider has stayed on since the contact was found.
        bool IsCurrent() const { return collider && collider->serial == serial; }

        Ref<Collider> collider;
        std::uint64_t serial = 0;
    };
    struct Contact {
        auto Key() const { return std::pair(first.serial, second.serial); }

        Side first;  ///< The one that is told first.
        Side second;
        bool isTrigger = false;
        bool urgent = false;  ///< It goes before others of the same moment.
        Phase phase = Phase::Enter;
        float moment = 0;  ///< The share of the step after which it began.
        Vec3 overlap;      ///< What would take the first out of the second.
    };

    void CollectProxies(const LayerMatrix& matrix);
    std::vector<Contact> FindContacts(const LayerMatrix& matrix) const;
    std::optional<Contact> Examine(const Proxy* a, const Proxy* b, LayerMask toldFirst) const;
    static bool Includes(const std::vector<Contact>& sorted, const Contact& contact);
    static void Report(const Contact& contact);
    static void Tell(const Side& side, const Side& other, const Contact& contact);

    std::vector<Ref<Collider>> colliders;
    std::vector<Proxy> proxies;
    /// Those of the last step, sorted by key.
    std::vector<Contact> contacts;
    std::uint64_t lastSerial = 0;
};

}  // namespace hb
