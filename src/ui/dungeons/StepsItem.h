#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <vector>

namespace engine {
class Binder;
class Image;
class Sprite;
}  // namespace engine

namespace kestrune::ui {

// A row of dots between two boss nodes of a dungeon map: opened once the boss before it is
// beaten, closed otherwise.
//
// Template fields: the references "_dots" (images); the sprites "_closedDotSprite",
// "_openedDotSprite".
class StepsItem : public engine::Script {
public:
    static void RegisterComponent();

    void SetOpened();
    void SetClosed();
    bool IsOpened() const { return _isOpened; }

    void Bind(engine::Binder& binder);

private:
    void SetDots(const std::shared_ptr<engine::Sprite>& sprite);

    std::vector<engine::Ref<engine::Image>> _dots;
    std::shared_ptr<engine::Sprite> _closedDotSprite;
    std::shared_ptr<engine::Sprite> _openedDotSprite;
    bool _isOpened = false;
};

}  // namespace kestrune::ui
