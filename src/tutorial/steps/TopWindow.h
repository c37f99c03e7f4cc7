#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"

#include <functional>
#include <utility>

namespace kestrune::ui {
class Window;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

// The steps whose host is the window on top of the popup stack find it here.
class TopWindow {
public:
    // The top window, or null (also without a windows manager).
    static ui::Window* Of(const ui::WindowsManager* windowsManager);

    // The top window when it is a W, else null.
    template <class W>
    static W* As(const ui::WindowsManager* windowsManager) {
        return dynamic_cast<W*>(Of(windowsManager));
    }

    // The load of a step that waits for its window: false when the top window is not a W;
    // else the window is kept in `host` and `onReady` runs once its ready hook has come.
    template <class W>
    static bool Wait(const ui::WindowsManager& windowsManager, engine::Ref<W>& host,
                     TutorialReadyWait& readyWait, std::function<void()> onReady) {
        host = As<W>(&windowsManager);
        if (!host) return false;
        readyWait.Start(*host, std::move(onReady));
        return true;
    }
};

}  // namespace kestrune
