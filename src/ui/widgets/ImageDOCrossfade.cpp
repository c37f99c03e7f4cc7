/*
 * Fades an image into another sprite by laying a temporary child image over it and driving both
 * alphas from one progress tween. The tween's callbacks share a heap-held state, which therefore
 * lives as long as they do. Completion hands the sprite over to the image itself, and both
 * completion and kill remove the child.
 */
#include "ui/widgets/ImageDOCrossfade.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <string>

namespace kestrune::ui {
namespace {

struct Crossfade {
    float progress = 0.0f;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> child;
    std::shared_ptr<engine::Sprite> to;
    std::function<void()> onComplete;
};

// Looks the child up by a name built from the image's instance id, so a child still present from
// an earlier crossfade is reused instead of stacked.
engine::Image* FindOrMakeChild(engine::Image* image) {
    const std::string name = fmt::format("TempCloneChild_{}", image->GetInstanceID());
    if (engine::Transform* existing = image->transform()->Find(name)) {
        if (auto* childImage = existing->gameObject()->GetComponent<engine::Image>())
            return childImage;
    }
    auto object = engine::GameObject::Create(name);
    auto rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(image->transform(), false);
    rect->SetLocalScale(engine::Vector3::one());
    // Anchors on the parent's opposite corners with a zero size delta make the child follow the
    // parent's rect exactly, even if it is resized during the fade.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto childImage = object->AddComponent<engine::Image>();
    childImage->SetPreserveAspect(image->preserveAspect());
    return childImage.get();
}

// Clearing the reference makes a second call do nothing, so completion and kill may both end up
// here.
void DestroyChild(Crossfade& state) {
    if (!state.child) return;
    engine::Object::Destroy(state.child->gameObject());
    state.child = {};
}

}  // namespace

void ImageDOCrossfade::SetAlpha(engine::Image* image, float alpha) {
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

float ImageDOCrossfade::GetAlpha(const engine::Image* image) { return image->color().a; }

std::shared_ptr<tween::Tweener<float>> ImageDOCrossfade::DOCrossfadeImage(
    engine::Image* image, std::shared_ptr<engine::Sprite> to, float duration,
    std::function<void()> onComplete) {
    auto state = std::make_shared<Crossfade>();
    state->image = engine::Ref<engine::Image>(image);
    engine::Image* child = FindOrMakeChild(image);
    state->child = engine::Ref<engine::Image>(child);
    state->to = std::move(to);
    state->onComplete = std::move(onComplete);
    // Invisible before it gets the new sprite, so the picture does not flash at full strength.
    SetAlpha(child, 0.0f);
    child->SetSprite(state->to);

    auto tween = tween::Tweens::To<float>([state] { return state->progress; },
                                          [state](float x) {
                                              // The two alphas add up to 1: at x = 0.25 the image
                                              // has 0.75 and the child 0.25.
                                              state->progress = x;
                                              if (state->image)
                                                  SetAlpha(state->image.get(), 1.0f - x);
                                              if (state->child) SetAlpha(state->child.get(), x);
                                          },
                                          1.0f, duration);
    tween->SetTarget(image);
    tween->OnComplete([state] {
        // The image takes over sprite and alpha before the child goes, so there is no gap between
        // the two. The caller's callback runs last and sees the finished image.
        if (state->image) {
            state->image->SetSprite(state->to);
            SetAlpha(state->image.get(), state->child ? GetAlpha(state->child.get()) : 1.0f);
        }
        DestroyChild(*state);
        if (state->onComplete) state->onComplete();
    });
    // A kill removes the child but neither sets the new sprite on the image nor calls onComplete.
    tween->OnKill([state] { DestroyChild(*state); });
    return tween;
}

}  // namespace kestrune::ui
