#pragma once

#include "core/types/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace engine {
class Binder;
class CanvasScaler;
}  // namespace engine

namespace kestrune {

// Matches the main canvas to the screen's height on wide screens and to its width on tall
// ones, again whenever its rectangle changes size.
class UiScaler : public engine::Script {
public:
    // Screens at least this many times taller than wide match the width.
    static constexpr float RatioSeparatingValue = 2.2f;

    // Registers "UiScaler" with the component registry, for scenes and templates.
    static void RegisterComponent();

    void Init(engine::CanvasScaler* canvasScaler);
    void SetCanvasScale();

    // Height / width below RatioSeparatingValue.
    static bool IsWide();
    static float GetRatio();

    void OnRectTransformDimensionsChange() override;
    // No serialised fields: the loading state hands over the canvas scaler.
    void Bind(engine::Binder& binder);

    vornhald::Event<> OnRectDimensionsChanged;

private:
    engine::Ref<engine::CanvasScaler> _canvasScaler;
};

}  // namespace kestrune
