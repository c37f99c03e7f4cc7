#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace kestrune {
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class ParallaxImage;

// Tilts the card pictures of one page or window with the phone. Every frame, while active and
// while the player's parallax setting is on, the accelerometer's offset from the pose the phone
// had when the component was enabled becomes a rounded, damped and clamped offset that every
// registered picture receives. The client settings' "parallax" record gives the multipliers
// and the limits and decides whether the effect may run at all.
class ParallaxController : public engine::Script {
public:
    // Smaller changes of the rounded tilt are sensor noise.
    static constexpr float Threshold = 0.03f;

    static void RegisterComponent();

    void Init(std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController);
    // Reads the multipliers and limits anew; becomes active when the client settings allow the
    // effect. Never deactivates.
    void Activate();
    void Deactivate();
    // No duplicate check.
    void Add(ParallaxImage* image);
    void Clear();

    bool IsActive() const { return _isActive; }
    engine::Vector2 CurrentOffset() const { return _currentOffset; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<engine::Ref<ParallaxImage>> _parallaxImages;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    bool _isActive = false;
    engine::Vector2 _currentOffset;
    // x: last rounded x; y: last y acceleration while the phone was not lying flat; z: last
    // rounded y.
    engine::Vector3 _prevOffset;
    // The resting pose.
    engine::Vector3 _initialOffset;
    float _multiplierX = 0.0f;
    float _multiplierY = 0.0f;
    float _maxOffsetX = 0.0f;
    float _maxOffsetY = 0.0f;
};

}  // namespace kestrune::ui
