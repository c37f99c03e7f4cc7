/*
 * Turns the accelerometer reading into one offset per frame and passes it to the registered
 * pictures. Activate copies multipliers and limits from the client settings, and OnEnable records
 * the pose that counts as zero; Update builds on both. Update also keeps its previous values
 * between frames, which lets it hold small changes still.
 */
#include "ui/framework/ParallaxController.h"

#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/input/Input.h"
#include "player/SettingsController.h"
#include "ui/framework/ParallaxImage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

// A decimal written with a point, whatever the device's language; 0 when it does not read.
float ParseDecimal(const std::vector<std::string>& values, std::size_t index) {
    if (index >= values.size()) return 0.0f;
    const std::string& text = values[index];
    float value = 0.0f;
    // Reading stops at the first character that does not fit, so "1.5x" gives 1.5, while empty
    // text or a leading space gives 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0.0f;
}

// Two decimals, halves to the even neighbour.
float Round2(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace

void ParallaxController::RegisterComponent() {
    engine::ComponentRegistry::Register<ParallaxController>(
        "ParallaxController", [](ParallaxController&, engine::Binder&) {});
}

void ParallaxController::Init(std::shared_ptr<kestrune::PlayerController> playerController,
                              std::shared_ptr<kestrune::SettingsController> settingsController) {
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
}

void ParallaxController::Activate() {
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    // Without a client or its parallax record, the earlier numbers and the active flag stay as
    // they were.
    if (client == nullptr || !client->parallax) return;
    const ControlClient::Parallax& parallax = *client->parallax;
    _multiplierX = ParseDecimal(parallax.effectMultiplier, 0);
    _multiplierY = ParseDecimal(parallax.effectMultiplier, 1);
    _maxOffsetX = ParseDecimal(parallax.maxOffset, 0);
    _maxOffsetY = ParseDecimal(parallax.maxOffset, 1);
    if (parallax.enable) _isActive = true;
}

void ParallaxController::Deactivate() { _isActive = false; }

void ParallaxController::Add(ParallaxImage* image) { _parallaxImages.emplace_back(image); }

void ParallaxController::Clear() { _parallaxImages.clear(); }

void ParallaxController::OnEnable() { _initialOffset = engine::Input::acceleration(); }

void ParallaxController::Update() {
    if (!_isActive || !_settingsController || !_settingsController->IsParallaxEnabled()) return;
    const engine::Vector3 acceleration = engine::Input::acceleration();
    float x = acceleration.x - _initialOffset.x;
    // The vertical offset follows the forward and backward tilt.
    float y = acceleration.z - _initialOffset.z;
    // _prevOffset.y stands still in the flat branch, so the turn is measured from the last reading
    // before the phone went flat: with -0.3 kept and -0.1 read, y drops by 0.2.
    if (acceleration.z < -0.9f) {
        // Lying nearly flat: turning the phone shows in its y acceleration instead.
        y -= acceleration.y - _prevOffset.y;
    } else {
        _prevOffset.y = acceleration.y;
    }
    x = Round2(x);
    y = Round2(y);
    // The comparison is with the last accepted value, not the last reading, so a slow tilt still
    // gets through: from 0.10, a reading of 0.12 is held and 0.14 passes.
    if (std::fabs(_prevOffset.x - x) < Threshold) x = _prevOffset.x;
    if (std::fabs(_prevOffset.z - y) < Threshold) y = _prevOffset.z;
    // Stored before the multipliers are applied, since the next frame compares plain tilt with
    // plain tilt.
    _prevOffset.x = x;
    _prevOffset.z = y;
    // std::clamp needs a lower bound that is not above the upper one, so the sign of a limit is
    // dropped. A limit of 0 pins its axis to 0.
    const float maxX = std::fabs(_maxOffsetX);
    const float maxY = std::fabs(_maxOffsetY);
    x = std::clamp(x * _multiplierX, -maxX, maxX);
    y = std::clamp(y * _multiplierY, -maxY, maxY);
    _currentOffset = {x, y};
    for (const engine::Ref<ParallaxImage>& image : _parallaxImages) {
        if (ParallaxImage* live = image.get()) live->Apply(x, y);
    }
}

}  // namespace kestrune::ui
