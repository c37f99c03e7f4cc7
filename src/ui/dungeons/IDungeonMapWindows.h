#pragma once

#include <functional>

namespace kestrune::ui {

// The window the dungeon map opens from its info button: the how-it-works window of the dungeon
// mode, onClose (may be null) once it has gone.
class IDungeonMapWindows {
public:
    virtual ~IDungeonMapWindows() = default;

    virtual void ShowDungeonTutorInfo(std::function<void()> onClose) = 0;
};

}  // namespace kestrune::ui
