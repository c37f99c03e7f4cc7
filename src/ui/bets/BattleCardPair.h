#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "ui/bets/CardFrameResolution.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;
class FrameRun;
class ParallaxImage;

// The two cards of a battle as the battle window and the bet result page show them: per side
// the card's frame with its layouts for tall and wide screens, its picture behind a spinner,
// the look button, the frame-run effect and the age line.
//
// Template fields: "_leftItem", "_rightItem", "_leftImage", "_rightImage" (ParallaxImages),
// "_leftLookBtn", "_rightLookBtn" (Buttons), "_characterLoaderLeft", "_characterLoaderRight",
// "_frameRunLeftVFX", "_frameRunRightVFX", "_leftAge", "_rightAge"; the values
// "_leftResSettings" and "_rightResSettings".
class BattleCardPair {
public:
    struct Side {
        engine::Ref<engine::RectTransform> item;
        engine::Ref<ParallaxImage> image;
        engine::Ref<engine::Button> lookBtn;
        CardFrameResolution resSettings;
        engine::Ref<CharacterLoader> loader;
        engine::Ref<FrameRun> frameRun;
        engine::Ref<engine::Text> age;
    };

    // "<shared.age> <age>".
    static std::string AgeText(std::int32_t age);

    Side left;
    Side right;

    // Both spinners aborted and both effects made ready, before a load.
    void Prepare();
    // Both frames take the layout of the screen's shape now; true on a wide screen.
    bool AdjustResolution();
    void ShowFrameRuns();
    void DisposeFrameRuns();
    // The look buttons call `onLook` with true for the left card.
    void AttachLooks(const std::function<void(bool left)>& onLook);
    void DetachLooks();
    // The pictures, the spinners and the effects let go of what they hold.
    void Dispose();

    void Bind(engine::Binder& binder);

private:
    std::optional<engine::UIEvent<>::Handle> _leftLookHandle;
    std::optional<engine::UIEvent<>::Handle> _rightLookHandle;
};

}  // namespace kestrune::ui
