/*
 * Decides whether the canvas follows the screen's width or height. Init stores the scaler, and
 * each change of the rectangle's size reads the screen afresh, sets the match and then raises the
 * event.
 */
#include "app/UiScaler.h"

#include "platform/engine/CanvasScaler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"

namespace kestrune {

void UiScaler::RegisterComponent() { engine::ComponentRegistry::Register<UiScaler>("UiScaler"); }

void UiScaler::Bind(engine::Binder&) {}

void UiScaler::Init(engine::CanvasScaler* canvasScaler) { _canvasScaler = canvasScaler; }

float UiScaler::GetRatio() {
    // A 1080 x 2400 screen gives about 2.22, so it is not wide and the match becomes 0.
    return static_cast<float>(engine::Screen::height()) /
           static_cast<float>(engine::Screen::width());
}

bool UiScaler::IsWide() { return GetRatio() < RatioSeparatingValue; }

void UiScaler::SetCanvasScale() {
    engine::CanvasScaler* scaler = _canvasScaler.get();
    if (scaler == nullptr) return;
    scaler->SetMatchWidthOrHeight(IsWide() ? 1.0f : 0.0f);
}

void UiScaler::OnRectTransformDimensionsChange() {
    // Runs before the event, so handlers find the match already updated.
    SetCanvasScale();
    OnRectDimensionsChanged.Raise();
}

}  // namespace kestrune
