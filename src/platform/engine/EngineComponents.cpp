/*
 * Registers the engine's built-in component types and plugs in the code that draws the canvas and
 * the screen. Control comes in through EngineComponents::RegisterAll or through
 * ComponentRegistry::RegisterBuiltInTypes, which forwards to it, so both entries share one guard.
 * The work runs in order: the RegisterComponent calls, the types of ActivationTrack, then the
 * CanvasDrawer and the screen source.
 */
#include "platform/engine/EngineComponents.h"

#include <memory>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ComponentRegistry.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/timeline/ActivationTrack.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasDrawer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/SoftMask.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UIDissolve.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace engine {

void EngineComponents::RegisterAll() {
    static bool registered = false;
    // Either entry may come first or be repeated. Without this check a second call would register
    // the types again and hand SceneDrawer another CanvasDrawer.
    if (registered) return;
    // Raised before the work, so a nested call made during registration returns at once. Such a
    // caller may find only the types registered so far.
    registered = true;
    // A new component type needs its header above and a line in this list.
    AudioSource::RegisterComponent();
    Canvas::RegisterComponent();
    CanvasScaler::RegisterComponent();
    CanvasGroup::RegisterComponent();
    UIDissolve::RegisterComponent();
    Camera::RegisterComponent();
    EventSystem::RegisterComponent();
    Image::RegisterComponent();
    RawImage::RegisterComponent();
    Text::RegisterComponent();
    Mask::RegisterComponent();
    RectMask2D::RegisterComponent();
    SoftMask::RegisterComponent();
    Button::RegisterComponent();
    Toggle::RegisterComponent();
    ToggleGroup::RegisterComponent();
    Slider::RegisterComponent();
    Scrollbar::RegisterComponent();
    ScrollRect::RegisterComponent();
    HorizontalScrollSnap::RegisterComponent();
    Dropdown::RegisterComponent();
    InputField::RegisterComponent();
    HorizontalLayoutGroup::RegisterComponent();
    VerticalLayoutGroup::RegisterComponent();
    GridLayoutGroup::RegisterComponent();
    LayoutElement::RegisterComponent();
    ContentSizeFitter::RegisterComponent();
    SpriteRenderer::RegisterComponent();
    ParticleSystem::RegisterComponent();
    Animator::RegisterComponent();
    PlayableDirector::RegisterComponent();
    // This goes through RegisterTypes, not RegisterComponent, so it stands apart from the list
    // above.
    ActivationTrack::RegisterTypes();
    // What cameras and screen reads draw: the canvas trees of the ui module.
    SceneDrawer::Register(std::make_unique<CanvasDrawer>());
    // Passes the function itself, not a frame: nothing is drawn during registration.
    RenderTexture::SetScreenSource(&ScreenCapture::RenderFrame);
}

// Declared by the registry, which sits below every component module; defined here, above them.
void ComponentRegistry::RegisterBuiltInTypes() { EngineComponents::RegisterAll(); }

}  // namespace engine
