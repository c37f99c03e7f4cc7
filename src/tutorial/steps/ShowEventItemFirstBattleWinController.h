#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "ui/buttons/BaseBtn.h"

#include <memory>
#include <vector>

namespace tween {
class Sequence;
}

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {
class DummyBtn;
class EventItem;
class EventsScreen;
class MyCardsContent;
class ScreensManager;
}  // namespace kestrune::ui

namespace kestrune {

class IFirstRunTutorial;

// The first-run step on the battle-result row of the events screen's my-cards tab: once the tab
// is shown it ends the tutorial battle (the card returns to the collection), freezes the list,
// points a mirrored hand at the first battle row with the bubble over the row's top edge, and
// ends when the row is tapped, unfreezing the list.
class ShowEventItemFirstBattleWinController final : public TutorialActionObjectController {
public:
    ShowEventItemFirstBattleWinController(ui::ScreensManager& screensManager,
                                          IFirstRunTutorial& tutorial);

    void PerformShowTextBubbles(const std::vector<TutorialStepLibItem::Bubble>& bubbles,
                                Done onDone) override;
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    // How often a tab without the battle's row yet is looked at again (seconds).
    static constexpr float RowLookPeriod = 0.25f;

    void OnReady();
    // Takes the battle row and declares the step ready; without one yet, looks again later.
    void TakeRow();
    void OnClick();

    ui::ScreensManager& _screensManager;
    IFirstRunTutorial& _tutorial;
    engine::Ref<ui::EventsScreen> _eventsScreen;
    engine::Ref<ui::MyCardsContent> _myCardsContent;
    engine::Ref<ui::EventItem> _eventItem;
    engine::Ref<engine::Image> _imageMask;
    engine::Ref<engine::RectTransform> _rectImageMask;
    engine::Ref<ui::DummyBtn> _button;
    engine::Ref<engine::RectTransform> _areaTapRect;
    TutorialReadyWait _readyWait;
    std::shared_ptr<tween::Sequence> _rowWait;
    bool _rowMissingLogged = false;
    ui::BaseBtn::ListenerHandle _clickHandle{};
};

}  // namespace kestrune
