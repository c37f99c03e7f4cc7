#pragma once

#include <functional>

namespace engine {

class ILayoutElement;
class RectTransform;

// Runs the auto layout: element sizes are gathered bottom-up and controllers (layout groups,
// content size fitters) set rects top-down, the horizontal axis first, then the vertical one.
//
// Marking a rect finds its layout root (the topmost of the unbroken chain of enabled layout
// groups above it) and rebuilds that in the engine's next layout step; a rect with nothing to
// lay out is ignored. ForceRebuildLayoutImmediate lays out from the given rect at once.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The engine's layout step.
    static void RebuildPending();
    // True inside a rebuild: size changes that layout itself makes do not mark again.
    static bool isRebuilding();

    // The layout sizes of a rect from its elements (axis 0 horizontal, 1 vertical). Preferred
    // is never below min; flexible is 0 without an opinion.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

}  // namespace engine
