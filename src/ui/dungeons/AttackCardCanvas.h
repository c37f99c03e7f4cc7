#pragma once

#include "platform/engine/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {

// The nested canvas a Submission attack gives the card it plays on, so that the card draws
// above its neighbours in the row.
class AttackCardCanvas {
public:
    // A canvas on the card's object overriding the sorting with order 1 and carrying the first
    // extra texture-coordinate channel.
    static engine::Ref<engine::Canvas> Add(engine::RectTransform* card);
    // Removes it at once; nothing for a canvas already gone. The reference is cleared.
    static void Remove(engine::Ref<engine::Canvas>& canvas);
};

}  // namespace kestrune::ui
