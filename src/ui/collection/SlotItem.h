#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {

class UiFactory;

// One modifier slot of a card: locked (the card's level has not opened it yet), empty, or used
// by a modifier with its icon and title, with the level at which it opens. A tap raises the
// callback of the current state; the tap area is enabled only while that callback is set.
//
// Template fields: "_lock", "_empty", "_used" (the three markers), "_button", "_lvlOpened",
// "_icon", and the optional "_title".
class SlotItem : public engine::Script {
public:
    enum class EState { Empty = 0, Used = 1, Lock = 2 };

    using OnClick = std::function<void(SlotItem&, std::int32_t modifierId)>;
    using OnEmptyClick = std::function<void()>;
    using OnLockClick = std::function<void(SlotItem&)>;
    using Action = std::function<void()>;

    static void RegisterComponent();

    // Keeps the factory and empties the level text; called once after creation.
    void Init(UiFactory& uiFactory);
    // The slot shows the modifier; without a callback taps do nothing.
    void SetModifier(std::int32_t modifierId, OnClick onClick = nullptr);
    void SetEmpty();
    void SetEmpty(OnEmptyClick onClick);
    void SetLock();
    void SetLock(OnLockClick onClick);
    // The level prefix immediately followed by the number.
    void SetTextLvlOpened(std::int32_t lvl);

    // Appearance: after `delay` the scale drops to 0 and grows to 1 over `time`.
    void InitAnim(float time, float delay);
    // Content swap: after `delay` to 0 over `time`, `onDone`, back to 1 over `time`.
    void ShowAnim(float time, float delay, Action onDone);
    void HideAnim(float time);
    // Removes every listener of the button and forgets the callbacks.
    void Dispose();

    EState State() const { return _state; }
    std::int32_t ModifierId() const { return _modifierId; }
    const std::shared_ptr<ModifierLibItem>& ModifierLib() const { return _modifierLib; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void ShowMarker(EState state);
    void ForgetCallbacks();
    void EnableTap();
    void DisableTap(bool unbind);
    void OnButtonClick();

    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::GameObject> _empty;
    engine::Ref<engine::GameObject> _used;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _lvlOpened;
    engine::Ref<engine::Image> _icon;
    UiFactory* _uiFactory = nullptr;
    std::int32_t _modifierId = 0;
    std::shared_ptr<ModifierLibItem> _modifierLib;
    OnClick _onClick;
    OnEmptyClick _onEmptyClick;
    OnLockClick _onLockClick;
    EState _state = EState::Empty;
    std::shared_ptr<tween::Sequence> _sequence;
    std::optional<engine::UIEvent<>::Handle> _tapHandle;
};

}  // namespace kestrune::ui
