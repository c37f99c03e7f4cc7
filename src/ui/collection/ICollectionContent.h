#pragma once

#include "platform/engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace kestrune::ui {

// One tab content of the collections page: the characters grid or the modifier inventory.
class ICollectionContent {
public:
    virtual ~ICollectionContent() = default;

    virtual void Clear() = 0;
    virtual void AttachListeners() = 0;
    virtual void DetachListeners() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The content's rectangle, which the page slides between its tabs.
    virtual engine::Ref<engine::RectTransform> GetRectTransform() = 0;
};

}  // namespace kestrune::ui
