#pragma once

namespace engine {

// A component that tells layout how large its rect wants to be. Sizes below 0 mean "no
// opinion"; among the elements on one object the highest layoutPriority with an opinion wins,
// and equal priorities take the largest value. Layout asks for the horizontal input first,
// children before their parents.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

}  // namespace engine
