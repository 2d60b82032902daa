/*
 * Picks targets by walking the registered objects and measuring each one, and holds geometry for
 * angles and line segments. Both searches share Nearest and differ in the measure they pass, which
 * filters out unsuitable candidates and returns the distance for the rest.
 */
#include "game/interactable/interactable_state.h"

namespace hb {
namespace {

/// The first of the objects for which `distanceTo` gives the least distance below `limit`. It gives none to pass one
/// over.
template <class Measure>
Ref<Interactable> Nearest(float limit, Measure distanceTo) {
    Ref<Interactable> best;
    for (const Ref<Interactable>& candidate : Interactable::All()) {
        const std::optional<float> distance = distanceTo(candidate);
        // Being strict, the comparison keeps the earlier of two equals and excludes a distance
        // exactly at the limit; being negated, it also drops NaN.
        if (!distance || !(*distance < limit)) continue;
        // The limit shrinks with each find: from 10, the distances 8, 5 and 5 lower it to 8 and
        // then 5, and the third candidate loses.
        limit = *distance;
        best = candidate;
    }
    return best;
}

bool IsOpenTarget(const Ref<Interactable>& candidate, TypeTeam attacker) {
    return Extensions::IsEnemy(candidate, attacker) && Extensions::IsTargetable(candidate);
}

}  // namespace

uint8_t Interactable::GetClosestEnemyNidAtLocation(TypeTeam thisTeam, Vec3 targetLocation, float range,
                                                   TypeInteractable thisType, bool autotarget) {
    Ref<Interactable> best = Nearest(range, [&](const Ref<Interactable>& each) -> std::optional<float> {
        if (!IsOpenTarget(each, thisTeam) || !Extensions::IsType(each, thisType)) return {};
        // Height counts in this distance, unlike in the angle search.
        return Distance(targetLocation, each->object->Position());
    });
    if (!best && !autotarget) {
        best = Nearest(2 * range, [&](const Ref<Interactable>& each) -> std::optional<float> {
            // Asks for a living base but not for IsTargetable, so the fallback may return one that
            // the first search had to skip.
            if (!Extensions::IsAliveEnemy(each, thisTeam) || !Extensions::IsType(each, TypeInteractable::Base))
                return {};
            return Distance(targetLocation, each->object->Position());
        });
    }
    return best ? best->nid : 0;
}

Ref<Interactable> Interactable::GetClosestEnemyWithinAngle(TypeTeam thisTeam, const SceneObject* from, float range,
                                                           float minAngle, float maxAngle) {
    return Nearest(range, [&](const Ref<Interactable>& each) -> std::optional<float> {
        if (!IsOpenTarget(each, thisTeam) || !IsInAngle(from, each->object, minAngle, maxAngle, range)) return {};
        return Length(Flat(each->object->Position() - from->Position()));
    });
}

bool Interactable::IsInAngle(const SceneObject* from, const SceneObject* target, float minAngle, float maxAngle,
                             float range) {
    const Vec3 offset = Flat(target->Position() - from->Position());
    if (Length(offset) > range) return false;
    const float angle = SignedAngle(Flat(from->Forward()), offset, kUp);
    // Both ends count. If minAngle is above maxAngle nothing passes, so an arc across the rear
    // takes two calls.
    return minAngle <= angle && angle <= maxAngle;
}

Vec3 Interactable::Vector3ToNearestOnLineSegment(Vec3 t, Vec3 f, Vec3 p) {
    const Vec3 along = t - f;
    // A segment without length would make the division below 0 / 0.
    if (SqrLength(along) == 0) return f - p;
    // The projection's place on the segment, 0 at f and 1 at t. For f (0,0,0), t (10,0,0) and p
    // (4,0,3) it is 40 / 100 = 0.4, and the result is (0,0,-3).
    const float share = Dot(p - f, along) / SqrLength(along);
    if (share < 0) return f - p;
    if (share > 1) return t - p;
    return f + share * along - p;
}

}  // namespace hb
