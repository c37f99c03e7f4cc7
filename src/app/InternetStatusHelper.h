#pragma once

#include "platform/tasks/Task.h"

#include <functional>

namespace kestrune::ui {
class WindowsManager;
}
namespace net {
class ConnectivityMonitor;
}

namespace kestrune {

// Lets start-up wait for the internet, as the device's connectivity monitor reports it (the
// debug overlay's network switch plays no part here).
class InternetStatusHelper {
public:
    explicit InternetStatusHelper(ui::WindowsManager* windowsManager);
    ~InternetStatusHelper();

    InternetStatusHelper(const InternetStatusHelper&) = delete;
    InternetStatusHelper& operator=(const InternetStatusHelper&) = delete;

    // Listens to the running monitor's changes (the listener does nothing); Deactivate stops.
    void Activate();
    void Deactivate();
    void OnChanged_OnlineStatus(bool isConnect);

    // Completes at once when the internet is available, else in the first frame's update in
    // which it is.
    tasks::Task<void> WhenAvailableAsync();
    // Checks every half second on the frame-loop hub, the first check half a second from now;
    // calls onDone at the first check that finds the internet available.
    void WhenAvailable(std::function<void()> onDone);

    static bool IsAvailable();

private:
    ui::WindowsManager* _windowsManager;
    net::ConnectivityMonitor* _monitor = nullptr;
    int _listener = 0;
};

}  // namespace kestrune
