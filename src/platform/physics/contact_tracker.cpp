/*
 * Finds which colliders touch in a fixed step and tells their listeners. `Step` first boxes each
 * collider's way since the last step, then pairs the boxes and examines the pairs, and only then
 * calls game code, so listeners cannot disturb the search. Comparing the result with `contacts` of
 * the previous step tells enter, stay and exit apart. Contacts are matched by the serials of both
 * colliders, and these change whenever a collider is switched on.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "platform/io/log.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigidbody.h"

namespace hb {
namespace {

/// A longer move between two steps is a teleport, which touches nothing on the way. The fastest shot covers less in
/// the longest frame.
constexpr float kLongestSweep = 25;

using Notice = void (ContactListener::*)(Collider&);
// Indexed by `Phase`, so both tables must keep the order enter, stay, exit.
constexpr std::array<Notice, 3> kTriggerNotices{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                                &ContactListener::OnTriggerExit};
constexpr std::array<Notice, 3> kCollisionNotices{&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                                                  &ContactListener::OnCollisionExit};

}  // namespace

ContactTracker& ContactTracker::Instance() {
    static ContactTracker tracker;
    return tracker;
}

void ContactTracker::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    // Starts from where it is now, so that a move made while it was off is not swept in its first
    // step.
    collider.centerAtLastStep = collider.WorldVolume().center;
    colliders.emplace_back(&collider);
}

void ContactTracker::Remove(Collider& collider) {
    // A zero serial makes the contacts already found with this collider out of date, even in the
    // middle of reporting.
    collider.serial = 0;
    std::erase_if(colliders, [&](const Ref<Collider>& entry) { return entry.Get() == &collider; });
}

void ContactTracker::Step(const LayerMatrix& matrix) {
    CollectProxies(matrix);
    std::vector<Contact> found = FindContacts(matrix);

    std::vector<Contact> notices;
    for (Contact& contact : contacts) {
        // A collider that was switched off and on again has a new serial, so its old contact ends
        // here and a new one may begin in the same step.
        if (Includes(found, contact)) continue;
        contact.phase = Phase::Exit;
        notices.push_back(contact);
    }
    const auto exits = static_cast<std::ptrdiff_t>(notices.size());
    notices.insert(notices.end(), found.begin(), found.end());
    // Exits stay in front. The rest go by moment, and at the same moment urgent ones come first,
    // since `!urgent` is then false and false sorts before true. The key settles what is left, so
    // the order does not depend on the search.
    std::ranges::sort(notices.begin() + exits, notices.end(), {}, [](const Contact& contact) {
        return std::tuple(contact.moment, !contact.urgent, contact.Key());
    });
    contacts = std::move(found);
    for (const Contact& contact : notices) Report(contact);
}

void ContactTracker::CollectProxies(const LayerMatrix& matrix) {
    proxies.clear();
    for (const Ref<Collider>& collider : colliders) {
        const Volume& volume = collider->WorldVolume();
        // The centre is stored before the checks below, so a collider that is skipped now does not
        // later sweep over the steps it missed.
        Vec3 motion = volume.center - std::exchange(collider->centerAtLastStep, volume.center);
        // The negated test also catches a NaN length. The collider then counts as standing at its
        // new place.
        if (!(Length(motion) <= kLongestSweep)) motion = Vec3();
        const int layer = collider->object->Layer();
        const LayerMask meets = matrix.meets[layer] & ~collider->ignoredLayers;
        // The margin lets pairs that only just touch get as far as `Examine`.
        const Vec3 extent = volume.Extent() + Volume::kContactDistance;
        if (meets == 0 || !IsFinite(volume.center + extent)) continue;
        const Vec3 start = volume.center - motion;
        proxies.push_back({glm::min(start, volume.center) - extent, glm::max(start, volume.center) + extent,
                           LayerBit(layer), meets, motion, collider});
    }
    std::ranges::sort(proxies, {}, [](const Proxy& proxy) { return proxy.min.x; });
}

std::vector<ContactTracker::Contact> ContactTracker::FindContacts(const LayerMatrix& matrix) const {
    std::vector<Contact> found;
    for (auto a = proxies.begin(); a != proxies.end(); ++a) {
        // The proxies are sorted by their lower x, so the first one that starts beyond the end of
        // `a` ends the search for it. If `a` spans 0 to 2 and the next starts at 3, all later ones
        // start at 3 or more.
        for (auto b = a + 1; b != proxies.end() && b->min.x <= a->max.x; ++b) {
            // Both sides must agree, so it is enough that one of them ignores the other's layer.
            if (!(a->meets & b->layer) || !(b->meets & a->layer)) continue;
            if (glm::any(glm::lessThan(a->max, b->min)) || glm::any(glm::lessThan(b->max, a->min))) continue;
            if (std::optional<Contact> contact = Examine(&*a, &*b, matrix.toldFirst)) found.push_back(*contact);
        }
    }
    // `Includes` searches by halves and needs this order, now and when the list serves as
    // `contacts` in the next step.
    std::ranges::sort(found, {}, &Contact::Key);
    return found;
}

std::optional<ContactTracker::Contact> ContactTracker::Examine(const Proxy* a, const Proxy* b,
                                                               LayerMask toldFirst) const {
    const auto rank = [&](const Proxy* proxy) {
        return std::pair(!(proxy->layer & toldFirst), proxy->collider->serial);
    };
    // Layers told first go in front, then the collider that was switched on earlier. A fixed order
    // gives a pair the same key in each step, whichever way the sweep met it.
    if (rank(b) < rank(a)) std::swap(a, b);
    Collider& first = *a->collider;
    Collider& second = *b->collider;
    if (first.object.Get() == second.object.Get()) return std::nullopt;
    Contact contact{.first = {&first, first.serial},
                    .second = {&second, second.serial},
                    .isTrigger = first.isTrigger || second.isTrigger,
                    .urgent = (a->layer & toldFirst) != 0};
    // Equal bodies are either none at all, or two parts of one thing.
    if (!contact.isTrigger && first.AttachedRigidbody().Get() == second.AttachedRigidbody().Get()) return std::nullopt;

    // A known contact is judged by the present gap alone and lasts while that is within the
    // contact distance. A gap of -0.2 gives an overlap of length 0.2, a small positive gap gives
    // none.
    if (Includes(contacts, contact)) {
        const Volume::Gap gap = first.volume.GapTo(second.volume);
        if (gap.distance > Volume::kContactDistance) return std::nullopt;
        contact.phase = Phase::Stay;
        contact.overlap = gap.normal * std::max(0.0f, -gap.distance);
        return contact;
    }
    // Only the relative motion counts, so the second is held at its end position and the first is
    // swept towards its own. If they moved 3 and -1 along x, the first starts 4 back.
    const Vec3 motion = a->motion - b->motion;
    Volume start = first.volume;
    start.center -= motion;
    const std::optional<float> moment = start.Sweep(motion, second.volume);
    if (!moment) return std::nullopt;
    contact.moment = *moment;
    return contact;
}

bool ContactTracker::Includes(const std::vector<Contact>& sorted, const Contact& contact) {
    return std::ranges::binary_search(sorted, contact.Key(), {}, &Contact::Key);
}

void ContactTracker::Report(const Contact& contact) {
    // An earlier notice may have switched a collider off, which cancels an enter or stay. An exit
    // still goes through, since a collider that is off is a common reason for it.
    if (contact.phase != Phase::Exit && !(contact.first.IsCurrent() && contact.second.IsCurrent())) return;
    // Each side with a body is given half of the overlap, in opposite directions. With an overlap
    // of 0.2 that is 0.1 each, and a side without a body stays put.
    if (contact.phase == Phase::Stay && !contact.isTrigger) {
        if (const Ref<Rigidbody> body = contact.first.collider->AttachedRigidbody())
            body->Separate(contact.overlap / 2.0f);
        if (const Ref<Rigidbody> body = contact.second.collider->AttachedRigidbody())
            body->Separate(-contact.overlap / 2.0f);
    }
    Tell(contact.first, contact.second, contact);
    Tell(contact.second, contact.first, contact);
}

void ContactTracker::Tell(const Side& side, const Side& other, const Contact& contact) {
    const Notice notice = (contact.isTrigger ? kTriggerNotices : kCollisionNotices)[static_cast<int>(contact.phase)];
    // By index, since a listener may add components.
    for (std::size_t i = 0; side.IsCurrent() && other.collider; ++i) {
        // Fetched anew in each round, because a listener that adds a component may move the list.
        const auto& components = side.collider->object->ComponentsInPlace();
        if (i >= components.size()) return;
        auto* listener = dynamic_cast<ContactListener*>(components[i].get());
        if (listener && components[i]->IsEnabled())
            RunGuarded("Contact", [&] { (listener->*notice)(*other.collider); });
    }
}

}  // namespace hb
