#pragma once

#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kestrune::ui {

// Alpha helpers and a crossfade of an image to another picture through a temporary child image
// that covers it exactly.
class ImageDOCrossfade {
public:
    // Keeps red, green and blue.
    static void SetAlpha(engine::Image* image, float alpha);
    static float GetAlpha(const engine::Image* image);
    // The image fades out while its child "TempCloneChild_<instance id>" fades in with `to`; at
    // the end the image shows `to` at full alpha and the child goes. Killing the tween removes
    // the child too. The caller may kill the returned tween.
    static std::shared_ptr<tween::Tweener<float>> DOCrossfadeImage(
        engine::Image* image, std::shared_ptr<engine::Sprite> to, float duration,
        std::function<void()> onComplete);
};

}  // namespace kestrune::ui
