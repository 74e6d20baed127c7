#pragma once
// LayoutRebuilder: the queue of layout roots waiting for a rebuild, and the rebuild itself.
//
// A layout root is the topmost rect above (or at) a changed rect that the layout can reach: it
// climbs while the parent has an enabled layout group. A rebuild of a root runs four passes over
// its subtree: the horizontal layout input of every layout element (children before parents), the
// horizontal layout of every controller (parents before children; self controllers before groups
// on one object), then the same two for the vertical axis. Children are visited below objects
// that have a layout group.
//
// MarkLayoutForRebuild is cheap and may be called any number of times; RebuildPending (called by
// the canvas update before drawing) rebuilds each queued root once, in the order marked, plus any
// root that a rebuild marked in turn. A mark for a root that is being rebuilt is dropped: its rects
// are being settled already. Dead roots are skipped. Main thread only.

#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class RectTransform;

struct LayoutRebuilder {
    /// Queues the layout root of `rect` (nothing when neither it nor a parent group lays it out).
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Rebuilds `layoutRoot`'s subtree now, as a root (no climbing).
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Rebuilds the queued roots.
    static void RebuildPending();
    /// True when a root waits for a rebuild.
    static bool HasPending();
    /// Forgets the queue (test fixtures).
    static void Reset();
};

}  // namespace Engine
