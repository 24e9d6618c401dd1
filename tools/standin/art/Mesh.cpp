/*
 * Turns the outlines of a drawing into triangles, patch by patch, by sweeping a level line down
 * over their edges. The edges are first sorted by their tops. The sweep then repeats three steps
 * in a fixed order: update the set of edges it crosses, match the filled spans between them with
 * the trapezoids still growing, and find how far down that order of edges holds. A trapezoid
 * enters the mesh once its pair of edges no longer bounds a span.
 */
#include "art/Mesh.h"

#include <algorithm>
#include <limits>
#include <map>

namespace q3::art {
namespace {

/// Crossings closer than this to a sweep line are not worth a slab of their own.
constexpr double kThinnestSlab = 1e-3;

// Points downwards whichever way the contour ran; `winding` keeps that direction, 1 for down and
// -1 for up. Level edges are left out beforehand, so `slope` has no zero to divide by.
struct Edge {
    Point top;
    Point bottom;
    int winding = 0;

    [[nodiscard]] double slope() const { return (bottom.x - top.x) / (bottom.y - top.y); }
    [[nodiscard]] double xAt(double y) const { return top.x + slope() * (y - top.y); }
};

/// Sweeps a patch from top to bottom in slabs within which no edges cross. What lies between two edges
/// becomes one trapezoid for as long as those two stay neighbours.
class Sweep {
public:
    Sweep(const Patch& patch, Mesh& mesh) : mColour(patch.colour), mMesh(mesh) {
        for (const Contour& contour : patch.contours) {
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const Point from = contour[i];
                const Point to = contour[(i + 1) % contour.size()];
                if (from.y != to.y) {
                    mEdges.push_back(from.y < to.y ? Edge{from, to, 1} : Edge{to, from, -1});
                }
            }
        }
        std::ranges::stable_sort(mEdges, {}, [](const Edge& edge) { return edge.top.y; });
    }

    void run() {
        if (mEdges.empty()) {
            return;
        }
        double y = mEdges.front().top.y;
        while (mNext < mEdges.size() || !mActive.empty()) {
            activate(y);
            reopen(y);
            y = slabBottom(y);
        }
    }

private:
    using Span = std::pair<const Edge*, const Edge*>;

    void activate(double y) {
        for (; mNext < mEdges.size() && mEdges[mNext].top.y <= y; ++mNext) {
            mActive.push_back(&mEdges[mNext]);
        }
        std::erase_if(mActive, [y](const Edge* edge) { return edge->bottom.y <= y; });
        // Edges that start from one point have the same x at `y`, so they are ordered by where
        // they lie just below it.
        std::ranges::stable_sort(mActive, {}, [y](const Edge* edge) { return edge->xAt(y + kThinnestSlab); });
    }

    [[nodiscard]] double slabBottom(double y) const {
        double bottom = mNext < mEdges.size() ? mEdges[mNext].top.y : std::numeric_limits<double>::max();
        const Edge* left = nullptr;
        for (const Edge* edge : mActive) {
            bottom = std::min(bottom, edge->bottom.y);
            if (left && left->slope() > edge->slope()) {
                // Neighbours that lean together meet at this depth: 4 apart with slopes 1 and -1,
                // they cross 4 / 2 = 2 further down. The lower limit keeps the sweep advancing
                // when they already touch.
                const double depth = (edge->xAt(y) - left->xAt(y)) / (left->slope() - edge->slope());
                bottom = std::min(bottom, y + std::max(depth, kThinnestSlab));
            }
            left = edge;
        }
        return bottom;
    }

    void reopen(double y) {
        std::map<Span, double> open;
        const Edge* left = nullptr;
        int winding = 0;
        for (const Edge* edge : mActive) {
            // A span opens where the winding leaves 0 and closes where it returns, so overlapping
            // contours of one direction merge and an opposite one leaves a hole.
            left = winding == 0 ? edge : left;
            winding += edge->winding;
            if (winding == 0) {
                // A pair that was already open keeps its old top; those left in `mOpen` have ended
                // at `y`.
                const auto known = mOpen.extract({left, edge});
                open[{left, edge}] = known ? known.mapped() : y;
            }
        }
        for (const auto& [span, top] : mOpen) {
            addTrapezoid(span, top, y);
        }
        mOpen = std::move(open);
    }

    void addTrapezoid(Span span, double top, double bottom) {
        const auto first = static_cast<std::uint32_t>(mMesh.vertices.size());
        for (const double y : {top, bottom}) {
            mMesh.vertices.push_back({{span.first->xAt(y), y}, mColour});
            mMesh.vertices.push_back({{span.second->xAt(y), y}, mColour});
        }
        // Corners 0 and 1 are the top, 2 and 3 the bottom; the two triangles share the diagonal
        // from 1 to 2.
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) {
            mMesh.indices.push_back(first + corner);
        }
    }

    Colour mColour;
    Mesh& mMesh;
    std::vector<Edge> mEdges;
    std::size_t mNext = 0;
    std::vector<const Edge*> mActive;
    /// The top of each trapezoid that is still growing.
    std::map<Span, double> mOpen;
};

} // namespace

Mesh triangulate(const Drawing& drawing) {
    Mesh mesh;
    for (const Patch& patch : drawing.patches) {
        Sweep(patch, mesh).run();
    }
    return mesh;
}

} // namespace q3::art
