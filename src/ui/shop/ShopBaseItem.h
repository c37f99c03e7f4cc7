#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/buttons/BaseBtn.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Binder;
class GameObject;
}  // namespace engine

namespace vornhald::library {
class BaseLibItem;
}

namespace kestrune::ui {

class DummyBtn;
class UiFactory;

// Base of every item view of the shop. It holds the record it shows (a shop or a bank record),
// the buy button, an optional tap area on its picture and an optional busy indicator; reports
// the buy tap to the screen's handler and picture taps through IconButtonClick; lets the screen
// lock and unlock the buy buttons while a purchase runs; and tells the item once a frame whether
// it is on screen, so that per-frame work and particle effects run only while it is.
//
// Template fields: "_button" (a BaseBtn), optional "_iconBtn" (a DummyBtn) and "_trobber" (an
// Animator).
class ShopBaseItem : public engine::Script {
public:
    using Record = vornhald::library::BaseLibItem;
    using ClickHandler = std::function<void(const Record&)>;

    static void RegisterComponent();

    // Raised with Data by picture, look and bubble taps.
    vornhald::Event<const Record&> IconButtonClick;
    // Set by the screen before Load.
    std::shared_ptr<ui::UiFactory> UiFactory;
    std::shared_ptr<const Record> Data;
    // Whether the item was on screen at the last frame.
    bool IsVisible = false;

    // Sets UiFactory and Data, then Load.
    void Init(std::shared_ptr<ui::UiFactory> uiFactory, std::shared_ptr<const Record> data);
    const Record* LibItem() const { return Data.get(); }
    bool IsTrobberPlay() const { return _isTrobberPlay; }

    virtual void Load() {}
    // Remembers onClick: the buy button calls OnClick, the picture OnIconButtonClick.
    virtual void AddListener(ClickHandler onClick);
    virtual void RemoveListener();
    // The busy indicator, then the screen's handler with Data.
    virtual void OnClick();
    virtual void SetCollected(bool isCollected);
    virtual void Lock();
    // The buy button reacts again and the busy indicator stops.
    virtual void Unlock();
    virtual void Dispose() {}
    // Once a frame while the item is on screen.
    virtual void OnUpdate() {}
    // Switch the particle effects gathered by GatherParticles on and off.
    virtual void BecameVisible();
    virtual void BecameInvisible();

    void OnIconButtonClick();
    void TrobberPlay();
    void TrobberStop();

    virtual void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDestroy() override;

    // Every particle effect under the item, kept for BecameVisible and BecameInvisible.
    void GatherParticles();
    // Moves the busy indicator under `parent`.
    void MoveTrobberUnder(engine::GameObject& parent);

    engine::Ref<BaseBtn> _button;
    engine::Ref<DummyBtn> _iconBtn;
    engine::Ref<engine::Animator> _trobber;

private:
    ClickHandler _onClick;
    BaseBtn::ListenerHandle _buttonHandle = 0;
    BaseBtn::ListenerHandle _iconHandle = 0;
    bool _isTrobberPlay = false;
    bool _disposed = false;
    std::vector<engine::Ref<engine::GameObject>> _particles;
};

}  // namespace kestrune::ui
