#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"
#include "server/responses/DungeonStartResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Binder;
class Button;
class InputField;
}  // namespace engine

namespace kestrune::ui {
class IDungeonCheats;
}  // namespace kestrune::ui

namespace kestrune::debugging {

// A dungeon progress cheat: a dungeon id (above 0) and, for the boss cheats, a boss index (0 or
// more; text that is no number counts as 0). The form stays open while the request runs and,
// on a success answer, merges the answer's dungeons into the dungeon model and closes with the
// overlay; a failed request leaves both open.
class DungeonCheatWidget : public CheatWidget {
public:
    using Answer = std::function<void(const DungeonStartResponse&)>;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void OnApply();

    void Bind(engine::Binder& binder);

protected:
    virtual void Send(int dungeonId, int bossIndex, Answer onAnswer) = 0;
    // Whether the answer replaces the whole local list.
    virtual bool UpdatesAll() const { return false; }

    // Named after the form's own button.
    void BindApply(engine::Binder& binder, const char* key);

private:
    engine::Ref<engine::InputField> _dungeonIdInputField;
    engine::Ref<engine::InputField> _bossIndexInputField;
    engine::Ref<engine::Button> _applyBtn;
    engine::Ref<engine::Button> _closeBtn;
    std::string _dungeonIdCurrentValue;
    std::string _bossIndexCurrentValue;
    std::shared_ptr<ui::IDungeonCheats> _dungeonController;
};

}  // namespace kestrune::debugging
