/*
 * Lets an object state its own minimum, preferred and flexible sizes, or drop out of its parent's
 * group. The values are plain stored fields that the layout code reads through the ILayoutElement
 * and ILayoutIgnorer getters, and each setter marks the layout when its value changes.
 */
#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/ILayoutIgnorer.h"

namespace engine {

// Sizes set by hand for layout, over what the object's other elements report (priority 1).
// A value below 0 is unset. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Script, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value);
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value);

    // Nothing to compute: the getters return the stored values, whichever pass is running.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    static void RegisterComponent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();
    template <class T>
    void Change(T& field, T value);

    bool ignoreLayout_ = false;
    // Negative defaults leave every size to the object's other elements until one is set. Zero is
    // a real value: a minWidth_ of 0 replaces the 120 reported by an element of priority 0.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
