/*
 * Swaps the material of a bound renderer frame by frame and puts the remembered one back when the
 * director stops. ProcessFrame stores the renderer's material through the callbacks before its
 * first swap, then applies a clip's material or the remembered one. The stop is heard through a
 * listener that shares ownership of a StopSubscription: it calls the mixer while that exists, and
 * otherwise restores from the copies the destructor left there.
 */
#include "core/timelines/changematerial/TimelineChangeMaterialMixer.h"

#include "core/timelines/changematerial/TimelineChangeMaterialData.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/timeline/Playable.h"

namespace vornhald::timelines::changematerial {
namespace {

using MaterialPtr = TimelineChangeMaterialMixer::MaterialPtr;

// A binding may be the renderer itself or a game object that carries one; anything else, null
// included, gives null.
engine::Renderer* RendererOf(engine::Object* binding) {
    if (auto* renderer = dynamic_cast<engine::Renderer*>(binding)) return renderer;
    if (const auto* object = dynamic_cast<engine::GameObject*>(binding)) {
        return object->GetComponent<engine::Renderer>();
    }
    return nullptr;
}

bool IsRemembered(const std::function<MaterialPtr()>& get, const std::function<bool()>& has) {
    if (has) return has();
    return get && get() != nullptr;
}

void Restore(const std::function<MaterialPtr()>& get, const std::function<bool()>& has,
             const engine::Ref<engine::Renderer>& renderer) {
    // With nothing remembered the renderer keeps its material instead of being given null.
    if (!renderer || !IsRemembered(get, has)) return;
    renderer->SetSharedMaterial(get ? get() : nullptr);
}

}  // namespace

struct TimelineChangeMaterialMixer::StopSubscription {
    // Null once the mixer is gone; then the copies below serve the restore.
    TimelineChangeMaterialMixer* mixer = nullptr;
    engine::Ref<engine::PlayableDirector> director;
    engine::UIEvent<engine::PlayableDirector&>::Handle handle = 0;
    std::function<MaterialPtr()> getOriginal;
    std::function<bool()> hasOriginal;
    engine::Ref<engine::Renderer> renderer;

    void Release() {
        if (engine::PlayableDirector* player = director.get())
            player->stopped().RemoveListener(handle);
        director.reset();
    }
};

// Leaves _subscription out: its mixer pointer names the original, and a copy sharing it would
// detach the original on destruction. A copy hears of a stop only after subscribing itself.
TimelineChangeMaterialMixer::TimelineChangeMaterialMixer(const TimelineChangeMaterialMixer& other)
    : engine::PlayableBehaviour(other),
      GetOriginalMaterial(other.GetOriginalMaterial),
      SetOriginalMaterial(other.SetOriginalMaterial),
      HasOriginalMaterial(other.HasOriginalMaterial),
      _cachedRender(other._cachedRender) {}

// Leaves the listener registered and clears the back pointer, so that the coming stop uses these
// copies and not the destroyed mixer.
TimelineChangeMaterialMixer::~TimelineChangeMaterialMixer() {
    if (!_subscription) return;
    _subscription->mixer = nullptr;
    _subscription->getOriginal = GetOriginalMaterial;
    _subscription->hasOriginal = HasOriginalMaterial;
    _subscription->renderer = _cachedRender;
}

void TimelineChangeMaterialMixer::ProcessFrame(engine::Playable playable, const engine::FrameData&,
                                               engine::Object* playerData) {
    engine::Renderer* renderer = RendererOf(playerData);
    // Also cleared when the binding yields no renderer; a later stop then restores nothing.
    _cachedRender = renderer;
    if (renderer == nullptr) return;
    // Must run before the swap below and only once: a renderer wearing A under a clip with B
    // stores A in frame 1, while a second take in frame 2 would store B.
    if (!Remembered() && SetOriginalMaterial) SetOriginalMaterial(renderer->sharedMaterial());
    // Nothing is blended: with weights 0, 0.3 and 0.7 input 1 wins, though input 2 weighs more. A
    // winning clip without a material sets null.
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0.0f) continue;
        const auto* clip = playable.GetInput(i).GetBehaviour<TimelineChangeMaterialData>();
        if (clip == nullptr) continue;
        renderer->SetSharedMaterial(clip->materialToSet);
        return;
    }
    renderer->SetSharedMaterial(GetOriginalMaterial ? GetOriginalMaterial() : nullptr);
}

void TimelineChangeMaterialMixer::SubscribeToDirectorStop(engine::PlayableDirector* director) {
    Unsubscribe();
    if (director == nullptr) return;
    auto subscription = std::make_shared<StopSubscription>();
    subscription->mixer = this;
    subscription->director = director;
    subscription->handle =
        director->stopped().AddListener([subscription](engine::PlayableDirector& stopped) {
            if (subscription->mixer != nullptr) {
                subscription->mixer->OnDirectorStopped(stopped);
                return;
            }
            subscription->Release();
            Restore(subscription->getOriginal, subscription->hasOriginal, subscription->renderer);
        });
    _subscription = std::move(subscription);
}

void TimelineChangeMaterialMixer::OnDirectorStopped(engine::PlayableDirector& director) {
    // The stop of another director still restores the material but leaves the subscription in
    // place.
    if (_subscription && _subscription->director.get() == &director) Unsubscribe();
    Restore(GetOriginalMaterial, HasOriginalMaterial, _cachedRender);
}

bool TimelineChangeMaterialMixer::Remembered() const {
    return IsRemembered(GetOriginalMaterial, HasOriginalMaterial);
}

void TimelineChangeMaterialMixer::Unsubscribe() {
    if (!_subscription) return;
    _subscription->Release();
    _subscription->mixer = nullptr;
    _subscription.reset();
}

}  // namespace vornhald::timelines::changematerial
