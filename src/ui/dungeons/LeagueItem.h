#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "server/responses/UserDungeonItemResponse.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/DungeonDropLine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Binder;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class DungeonLibItem;
}

namespace kestrune::ui {

class DummyBtn;
class DungeonController;
class UiDrop;
class UiFactory;
class XpProgressbar;

// One league card of the leagues window: the dungeon's art, title, boss progress ("2/5" and a
// bar), final reward (cards left out) and timer, in one of three states. Available: the button
// takes taps, which start a dungeon not started yet on the server and then call the callback
// with the dungeon id (at once when started already). Disabled: locked behind an unfinished
// previous league, or run out of time. Complete: the final reward was taken. The timer runs on
// the game's cached server clock: a started run shows the time it has left and turns the card
// disabled when none is left; a league not started with an end date shows that date.
//
// Template fields: the references "_title", "_image", "_border", "_overlay", "_timer",
// "_progressbar" (an XpProgressbar), "_button" (a DummyBtn), "_completeState",
// "_disableState", "_dropsPlace" and "_dropTemplate" (a UiDrop kept inactive).
class LeagueItem : public engine::Script {
public:
    enum class State : std::int32_t { Available = 0, Disabled = 1, Complete = 2 };
    using Click = std::function<void(std::int32_t dungeonId)>;

    static constexpr const char* TemplateName = "LeagueItem";

    static void RegisterComponent();

    // The card of that dungeon, with the player's progress as the controller holds it now.
    void Load(std::shared_ptr<kestrune::DungeonLibItem> libItem,
              DungeonController* dungeonController, std::shared_ptr<UiFactory> uiFactory,
              Click onClick);
    void LoadProgressbar();
    void LoadDrops();
    void SetAvailable();
    void SetDisabled();
    void SetComplete();
    void OnClick();
    void UpdateTimer();

    bool IsAvailable() const { return _isAvailable; }
    State CurrentState() const { return _state; }
    BaseBtn* Button() const;
    std::int32_t DungeonId() const;
    const std::vector<engine::Ref<UiDrop>>& DropItems() const { return _dropItems.Items(); }

    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RemoveClickListener();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _border;
    engine::Ref<engine::Image> _overlay;
    engine::Ref<engine::Text> _timer;
    engine::Ref<XpProgressbar> _progressbar;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::GameObject> _completeState;
    engine::Ref<engine::GameObject> _disableState;
    engine::Ref<engine::Transform> _dropsPlace;
    engine::Ref<UiDrop> _dropTemplate;

    bool _isAvailable = false;
    State _state = State::Disabled;
    std::shared_ptr<UiFactory> _uiFactory;
    DungeonController* _dungeonController = nullptr;
    std::shared_ptr<kestrune::DungeonLibItem> _libItem;
    // The player's progress in this dungeon when the card was loaded; none when not started.
    std::optional<UserDungeonItemResponse> _info;
    Click _onClick;
    std::optional<BaseBtn::ListenerHandle> _clickHandle;
    DungeonDropLine _dropItems;
};

}  // namespace kestrune::ui
