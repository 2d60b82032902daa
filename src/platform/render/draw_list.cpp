/*
 * Collects triangles into shared vertex and index arrays, cut into runs of equal state. SetState()
 * only notes a change, and ExtendRun() opens a run once triangles arrive, so unused states leave
 * no empty runs.
 */
#include "platform/render/draw_list.h"

namespace hb {

void DrawList::SetState(const DrawState& state) {
    if (state == current) return;
    current = state;
    stateChanged = true;
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    ExtendRun(6);
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList::AddTriangles(std::span<const DrawVertex> points, std::span<const uint32_t> corners) {
    if (corners.empty()) return;
    ExtendRun(static_cast<uint32_t>(corners.size()));
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Corners count from the start of `points`, so they are shifted past the vertices already
    // stored.
    for (uint32_t corner : corners) indices.push_back(base + corner);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    current = {};
    // Makes the next triangles open a run, without which ExtendRun() would have none to extend.
    stateChanged = true;
}

void DrawList::ExtendRun(uint32_t indexCount) {
    if (stateChanged && (runs.empty() || runs.back().state != current)) {
        runs.push_back({current, static_cast<uint32_t>(indices.size()), 0});
    }
    stateChanged = false;
    runs.back().indexCount += indexCount;
}

}  // namespace hb
