/*
 * Stands in for the error windows by appending a line to one shared list for each window opened
 * and keeping its callbacks in lists by kind. Nothing runs by itself: the code under test opens a
 * window, then the test looks at the record and calls a kept callback. Only the disconnection
 * window also has a shown state.
 */
#pragma once

#include "server/game/IErrorWindows.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The error windows as a record of what was opened; a test presses their buttons by running
// the kept callbacks.
class RecordingErrorWindows : public kestrune::IErrorWindows {
public:
    void ShowDisconnection(std::function<void()> continueCallback) override {
        opened.push_back("disconnection");
        disconnectionShown = true;
        // The wrapper holds this object, so it must not be run after the recorder is gone. The
        // flag falls before the callback runs, so a callback that opens the window again leaves it
        // shown.
        continueCallbacks.push_back([this, continueCallback = std::move(continueCallback)] {
            disconnectionShown = false;
            if (continueCallback) continueCallback();
        });
    }
    bool IsDisconnectionShown() const override { return disconnectionShown; }
    void ShowServerDeathWindow() override { opened.push_back("serverDeath"); }
    void ShowSessionErrorWindow() override { opened.push_back("sessionError"); }
    void ShowAppVersionError(const std::string& title, const std::string&, const std::string&,
                             std::function<void()> okClick) override {
        opened.push_back("appVersion:" + title);
        // Kept as given, unlike the continue callback: running an empty one throws
        // std::bad_function_call.
        okClicks.push_back(std::move(okClick));
    }
    void ShowLibraryUpdate(const std::string& title, const std::string&, const std::string& okBtn,
                           const std::string& cancelBtn, std::function<void()> cancelClick,
                           std::function<void()> confirmClick) override {
        opened.push_back("libraryUpdate:" + title + ":" + okBtn + "/" + cancelBtn);
        // Cancel and confirm grow together, so one index means the same window in both lists.
        cancelClicks.push_back(std::move(cancelClick));
        confirmClicks.push_back(std::move(confirmClick));
    }

    // In the order opened, across all kinds of window.
    std::vector<std::string> opened;
    // Cleared by a continue; a test clears it to close the window another way.
    bool disconnectionShown = false;
    std::vector<std::function<void()>> continueCallbacks;
    std::vector<std::function<void()>> okClicks;
    std::vector<std::function<void()>> cancelClicks;
    std::vector<std::function<void()>> confirmClicks;
};

}  // namespace testsupport
