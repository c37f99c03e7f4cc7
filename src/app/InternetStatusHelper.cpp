/*
 * Offers two ways to wait for the internet, both polling IsAvailable: a task for coroutines and a
 * routine with a callback. Neither depends on the change listener that Activate adds and
 * Deactivate removes.
 */
#include "app/InternetStatusHelper.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/net/ConnectivityMonitor.h"
#include "platform/tasks/Waits.h"

#include <utility>

namespace kestrune {
namespace {

constexpr float kCheckInterval = 0.5f;

engine::Routine CheckUntilAvailable(std::function<void()> onDone) {
    while (true) {
        // The wait comes before the check, so onDone is never called from inside WhenAvailable,
        // even when the internet is already there.
        co_yield engine::WaitForSeconds(kCheckInterval);
        if (InternetStatusHelper::IsAvailable()) {
            if (onDone) onDone();
            co_return;
        }
    }
}

}  // namespace

InternetStatusHelper::InternetStatusHelper(ui::WindowsManager* windowsManager)
    : _windowsManager(windowsManager) {}

// The listener captures this, so it must be removed before the object goes.
InternetStatusHelper::~InternetStatusHelper() { Deactivate(); }

bool InternetStatusHelper::IsAvailable() {
    const auto* monitor = net::ConnectivityMonitor::Instance();
    // With no monitor running the answer is no, so both waits go on until one starts and reports a
    // connection.
    return monitor != nullptr && monitor->IsInternetAvailable();
}

void InternetStatusHelper::Activate() {
    auto* monitor = net::ConnectivityMonitor::Instance();
    // A zero _listener means not listening; a second Activate therefore adds no second listener.
    if (monitor == nullptr || _listener != 0) return;
    _monitor = monitor;
    _listener =
        monitor->AddChangeListener([this](bool isConnect) { OnChanged_OnlineStatus(isConnect); });
}

void InternetStatusHelper::Deactivate() {
    if (_listener == 0) return;
    // A monitor started since has its own listeners; the one listened to is gone with it.
    if (net::ConnectivityMonitor::Instance() == _monitor) _monitor->RemoveChangeListener(_listener);
    // Cleared even when the monitor has been replaced, so that Activate can attach to the new one.
    _listener = 0;
    _monitor = nullptr;
}

void InternetStatusHelper::OnChanged_OnlineStatus(bool /*isConnect*/) {}

tasks::Task<void> InternetStatusHelper::WhenAvailableAsync() {
    if (IsAvailable()) co_return;
    // The condition captures nothing and asks for the current monitor each time, so a replaced
    // monitor is picked up.
    co_await tasks::WaitUntil([] { return IsAvailable(); });
}

void InternetStatusHelper::WhenAvailable(std::function<void()> onDone) {
    vornhald::Juggler::StartRoutine(CheckUntilAvailable(std::move(onDone)));
}

}  // namespace kestrune
