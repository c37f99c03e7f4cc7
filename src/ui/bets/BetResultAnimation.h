#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/rewards/IBetResultAnimation.h"

#include <memory>

namespace engine {
class Binder;
class GameObject;
class Image;
class Material;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class WinnerAnimation;

// The winner highlight of a two-card frame: the winning card swells, tilts, gets a gold-tinted
// frame and gold glows, then settles at scale 1 with a slight tilt. Used by the battle result
// page and the bet result window.
//
// Template fields, per side ("Left" shown; the same with "Right"): the references "_leftItem"
// (the card frame that moves), "_imageFrameLeft" (the winner frame), "_imageFrameLeftDef" (the
// default frame), "_imageLeftGlow", "_glowGoldLeft", "_glowGoldLeftChild",
// "_glowGoldFrameLeft", "_glowFrameLeft", "_leftWinnerAnimation" (a WinnerAnimation); the optional asset
// "_materialLeftGlow" (the glow material both sides share).
class BetResultAnimation : public engine::Script, public IBetResultAnimation {
public:
    static constexpr float WideGoldScale = 1.2f;
    // The end of a highlight's sequence.
    static constexpr float Duration = 0.646f;

    static void RegisterComponent();

    // Whether the screen is wide; read when a highlight starts.
    void AdjustResolution(bool isWide) { _isWide = isWide; }
    void SetWide(bool isWide) override { AdjustResolution(isWide); }
    bool IsWide() const { return _isWide; }
    void ShowLeftAnimWinner() override;
    void ShowRightAnimWinner() override;
    void ResetAllDataAnimWinner() override;

    void Bind(engine::Binder& binder);

protected:
    // Both sides start at rest: a template's winner title and glows show on neither card until
    // a highlight, and never on the loser's.
    void Awake() override;
    void OnDestroy() override;

private:
    struct Side {
        engine::Ref<engine::RectTransform> item;
        engine::Ref<engine::Image> imageFrame;
        engine::Ref<engine::Image> imageFrameDef;
        engine::Ref<engine::Image> imageGlow;
        engine::Ref<engine::GameObject> glowGold;
        engine::Ref<engine::RectTransform> glowGoldChild;
        engine::Ref<engine::RectTransform> glowGoldFrame;
        engine::Ref<engine::GameObject> glowFrame;
        engine::Ref<WinnerAnimation> winnerAnimation;
        std::shared_ptr<tween::Sequence> sequence;
    };

    void ShowAnimWinner(bool left);
    void ResetSide(bool left);
    void Kill(Side& side);
    Side& SideOf(bool left) { return left ? _left : _right; }

    Side _left;
    Side _right;
    std::shared_ptr<engine::Material> _materialLeftGlow;
    bool _isWide = false;
};

}  // namespace kestrune::ui
