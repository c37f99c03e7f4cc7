/*
 * Registers the canvas and scene component types in one call. RegisterAll leaves the details to
 * the static RegisterComponent of each type; those of Button and SoftMask, for example, give
 * ComponentRegistry a type name and a function that binds the fields.
 */
#include "platform/engine/CanvasComponents.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/CanvasScaler.h"
#include "platform/engine/ContentSizeFitter.h"
#include "platform/engine/Dropdown.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/HorizontalLayoutGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/InputField.h"
#include "platform/engine/LayoutElement.h"
#include "platform/engine/Mask.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayableDirector.h"
#include "platform/engine/RawImage.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/ScrollRect.h"
#include "platform/engine/Scrollbar.h"
#include "platform/engine/Slider.h"
#include "platform/engine/SoftMask.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/ToggleGroup.h"
#include "platform/engine/VerticalLayoutGroup.h"

namespace engine {

void CanvasComponents::RegisterAll() {
    static bool registered = false;
    // Later calls end here, so this method runs each RegisterComponent at most once per process.
    if (registered) return;
    // Set before the calls below, so that a registration that leads back here returns at once
    // instead of recursing. The flag is a plain bool, so first calls must not overlap on two
    // threads.
    registered = true;
    // The list is kept by hand: a component type left out of it is not registered from here.
    Canvas::RegisterComponent();
    CanvasScaler::RegisterComponent();
    CanvasGroup::RegisterComponent();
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
}

}  // namespace engine
