#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Binder;
class Button;
class InputField;
}  // namespace engine

namespace kestrune {
class GameRequestController;
}

namespace kestrune::debugging {

// A cheat form of one number field: apply is on while the field holds text, sends the number
// and closes the widget and the overlay; text that is no decimal integer sends nothing.
class SingleFieldCheatWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void OnApply();

    void Bind(engine::Binder& binder);

protected:
    virtual void Send(int value) = 0;

    // A request of the game server client that takes the number.
    template <class Response>
    using Request = void (GameRequestController::*)(std::int32_t,
                                                    std::function<void(const Response&)>);
    // Sends the number with `request` (nothing without a game server client); a success answer
    // reloads the player record.
    template <class Response>
    static void SendThenReloadPlayer(Request<Response> request, int value) {
        GameRequestController* controller = RequestController();
        if (controller == nullptr) return;
        (controller->*request)(value, [](const Response&) { ReloadPlayer(); });
    }

private:
    static GameRequestController* RequestController();
    static void ReloadPlayer();
    void OnInputChanged(const std::string& text);

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Button> _applyBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _closeBtn;
    std::string _currentId;
};

}  // namespace kestrune::debugging
