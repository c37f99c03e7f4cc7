#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/UIEvent.h"
#include "ui/windows/BaseRateUsWindow.h"

#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kestrune::ui {

class MysticItem;

// The star rating: a row of stars and the record's reward card face up. A star fills the stars
// up to it, one every 0.08 s, then rates: below 5 the window closes with the completion, 5
// closes it without.
//
// Template fields: the base's, "_description", "_stars" (star 1 first), "_mysticItem" and
// "_animationIsPlaying".
class RateUs3Window : public BaseRateUsWindow {
public:
    static constexpr float StarFillDelay = 0.08f;

    using BaseRateUsWindow::Load;

    static void RegisterComponent();

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

    void OnStarClick(int index);

private:
    engine::Routine FillStarsOnClick();
    void AfterClickedStarFilled();

    engine::Ref<engine::Text> _description;
    std::vector<engine::Ref<engine::Button>> _stars;
    engine::Ref<MysticItem> _mysticItem;
    bool _animationIsPlaying = false;
    std::vector<engine::UIEvent<>::Handle> _starHandles;
};

}  // namespace kestrune::ui
