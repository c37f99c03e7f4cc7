/*
 * Declares a collection cell built from two texts and a button, whose click runs the action given
 * to Init. Listening is switched by the attach and detach calls, and OnDestroy detaches as well,
 * so the button drops its handler with the cell.
 */
#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/CollectionItem.h"

#include <functional>

namespace engine {
class Binder;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;

// The grid cell of an owned slot that holds no card.
class CharacterEmptyItem : public CollectionItem {
public:
    using Action = std::function<void()>;

    static void RegisterComponent();

    void Init(Action onClick);
    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;
    std::string Id() const override { return ""; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override { DetachListeners(); }

private:
    engine::Ref<engine::Text> _topText;
    engine::Ref<engine::Text> _bottomText;
    engine::Ref<DummyBtn> _button;

    Action _onClick;
    BaseBtn::ListenerHandle _buttonHandle{};
    // While this is true, _buttonHandle belongs to a registered handler.
    bool _listening = false;
};

}  // namespace kestrune::ui
