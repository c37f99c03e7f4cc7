/*
 * Reads the UI dump of a client run as text and answers what a player would be facing: the button
 * that leads on from an error window, the windows standing open and the signs of work still going
 * on. The three queries share one line walker that strips the canvas prefix and splits path from
 * state, so the paths they return lack "App/Canvas/". They keep no state between calls and give an
 * empty result when nothing matches.
 */
#include "FaultSweep.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>
#include <string_view>

namespace kestrune::e2e {
namespace {

constexpr std::string_view kCanvas = "App/Canvas/";

// The error windows and the buttons that are their way on.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kErrorWays{{
    {"Disconnection(Clone)", "RefreshBtn"},
    {"Disconnection", "RefreshBtn"},
    {"ServerDeath(Clone)", "ExitBtn"},
    {"Alert", "Btn"},
    {"BuyCancelAlert", "Btn"},
    {"Confirm", "OkBtn"},
}};

// What lies directly below the canvas besides the windows.
const std::set<std::string, std::less<>>& SceneParts() {
    // The transparent comparator lets ShownWindows look up a string_view without building a
    // string.
    static const std::set<std::string, std::less<>> parts{
        "GameParent", "HudDropLayer", "LoadingScreen", "Hider", "NonGuiInteractionLocker"};
    return parts;
}

// Calls `each(path, state)` for each line of the dump below the canvas: the path below
// "App/Canvas/" and the bracketed state ("active, interactable").
template <class Each>
void ForEachLine(const std::string& dump, Each each) {
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(kCanvas)) continue;
        const std::size_t open = line.find(" [");
        const std::size_t close = line.find(']', open);
        if (open == std::string::npos || close == std::string::npos) continue;
        // Both views point into `line`, which the next getline overwrites, so a callback must copy
        // what it keeps.
        each(std::string_view(line).substr(kCanvas.size(), open - kCanvas.size()),
             std::string_view(line).substr(open + 2, close - open - 2));
    }
}

// "inactive" does not pass, since the match is at the start; "active, interactable" does.
bool Active(std::string_view state) { return state.starts_with("active"); }

}  // namespace

std::string SweepRow::TestName() const {
    std::string name = flow + "_" + method + "_" + fault;
    // "dungeon.get" becomes "dungeon_get"; rows that differ only in punctuation therefore end up
    // with the same name.
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    return name;
}

std::string ErrorWindowWayOn(const std::string& dump) {
    std::string found;
    ForEachLine(dump, [&](std::string_view path, std::string_view state) {
        // The first match in dump order wins, and a button that is active but not interactable is
        // no way on.
        if (!found.empty() || state != "active, interactable") return;
        for (const auto& [window, button] : kErrorWays) {
            // The exact length rules out deeper paths: "Alert/Btn" must be 5 + 1 + 3 characters,
            // so "Alert/Box/Btn" fails.
            if (path.size() == window.size() + 1 + button.size() && path.starts_with(window) &&
                path[window.size()] == '/' && path.ends_with(button)) {
                found = std::string(path);
            }
        }
    });
    return found;
}

std::vector<std::string> ShownWindows(const std::string& dump) {
    std::vector<std::string> shown;
    ForEachLine(dump, [&](std::string_view path, std::string_view state) {
        // A slash means a child of some window; only direct children of the canvas count.
        if (path.find('/') != std::string_view::npos || !Active(state)) return;
        if (SceneParts().contains(path)) return;
        shown.emplace_back(path);
    });
    return shown;
}

std::vector<std::string> BusyIndicators(const std::string& dump) {
    std::vector<std::string> busy;
    ForEachLine(dump, [&](std::string_view path, std::string_view state) {
        if (!Active(state)) return;
        const std::size_t slash = path.rfind('/');
        const std::string_view leaf =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (leaf == "Spinner" || leaf == "NonGuiInteractionLocker") busy.emplace_back(path);
    });
    return busy;
}

}  // namespace kestrune::e2e
