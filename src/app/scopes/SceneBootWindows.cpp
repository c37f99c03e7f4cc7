/*
 * Builds simple modal panels in code and keeps them in _shown, a stack whose last entry is the top
 * window. The Show methods describe a title and buttons and leave the rest to Open, which creates
 * the objects and pushes the entry. A tap normally closes the window by name and then runs the
 * caller's action; keepOpen leaves the window in place. The disconnection window also starts a
 * timed series of connection checks that ends by running the stored continuation. Button listeners
 * and the checks hold a weak pointer to _alive, so they stop once this object is gone.
 */
#include "app/scopes/SceneBootWindows.h"

#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"

#include <algorithm>
#include <utility>

namespace kestrune {
namespace {

// Serves both as the scene object's name and as the key that IsShown, Close and SetTitle look for.
constexpr const char* Disconnection = "DisconnectionWindow";
constexpr const char* ServerDeath = "ServerDeathWindow";

// With a null parent the object is left without one instead of failing, which happens when no
// canvas was found.
engine::RectTransform* AddRect(engine::GameObject& object, engine::Transform* parent) {
    auto rect = object.AddComponent<engine::RectTransform>();
    if (parent != nullptr) rect->SetParent(parent, false);
    return rect.get();
}

engine::GameObject* MakeText(engine::Transform* parent, const std::string& name,
                             const std::string& text, engine::Vector2 size,
                             engine::Vector2 position) {
    auto object = engine::GameObject::Create(name);
    auto* rect = AddRect(*object, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto label = object->AddComponent<engine::Text>();
    label->SetText(text);
    // A button's label has the same 240 by 96 size as the button itself, so a label that took taps
    // would cover the image beneath it.
    label->SetRaycastTarget(false);
    return object.get();
}

// Both parameters are taken by value: the coroutine keeps its own copies across the delays, while
// references would dangle once Refresh has returned.
tasks::Task<void> RunRefresh(std::weak_ptr<int> alive, std::function<bool()> step) {
    for (int check = 0; check < SceneBootWindows::RefreshChecks; ++check) {
        co_await tasks::Delay(static_cast<int>(SceneBootWindows::RefreshPeriodSeconds * 1000),
                              true);
        // This test has to come after the delay and before step, because step uses a raw pointer
        // to the windows object, which may have been destroyed during the wait.
        if (alive.expired()) co_return;
        // True means the connection is back and ends the series early; otherwise the loop runs out
        // after RefreshChecks checks, about six seconds in total.
        if (step()) co_return;
    }
}

}  // namespace

SceneBootWindows::SceneBootWindows(engine::Transform* parent,
                                   std::shared_ptr<PlayerController> playerController)
    : _parent(parent), _playerController(std::move(playerController)) {}

// Removes the windows still open, as they are separate scene objects that this class has to
// destroy itself.
SceneBootWindows::~SceneBootWindows() {
    for (auto& shown : _shown) {
        if (shown.object) engine::Object::Destroy(shown.object.get());
    }
}

void SceneBootWindows::Quit() {
    if (auto* application = engine::Application::Current()) application->Quit();
}

// Looks the canvas up only when the reference is empty and keeps the result for later windows.
// Null is a possible result, and AddRect accepts it.
engine::Transform* SceneBootWindows::Parent() {
    if (!_parent) {
        if (auto* canvas = engine::GameObject::FindObjectOfType<engine::Canvas>(true))
            _parent = canvas->transform();
    }
    return _parent.get();
}

// An entry counts only while its reference still yields an object, so a leftover entry does not
// stop a window from being shown again.
bool SceneBootWindows::IsShown(const std::string& name) const {
    return std::any_of(_shown.begin(), _shown.end(),
                       [&](const Shown& shown) { return shown.name == name && shown.object; });
}

// Does not look for an open window of the same name; methods that must not stack a second copy
// call IsShown first. The returned pointer does not own the window.
engine::GameObject* SceneBootWindows::Open(const std::string& name, const std::string& title,
                                           std::vector<Button> buttons, bool closableByBack) {
    auto window = engine::GameObject::Create(name);
    auto* rect = AddRect(*window, Parent());
    // Anchors at opposite corners with a zero size delta make the panel exactly as large as its
    // parent.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // The panel takes every tap, as the dim layer under a real window does.
    window->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.75f});
    MakeText(window->transform(), "Title", title, {900.0f, 200.0f}, {0.0f, 300.0f});

    const float spacing = 280.0f;
    // Centres the row around x = 0: one button sits at 0, two sit at -140 and 140.
    float x = -spacing * static_cast<float>(buttons.size() - 1) * 0.5f;
    const std::weak_ptr<int> alive = _alive;
    for (Button& button : buttons) {
        auto object = engine::GameObject::Create(button.name);
        auto* buttonRect = AddRect(*object, window->transform());
        buttonRect->SetSizeDelta({240.0f, 96.0f});
        buttonRect->SetAnchoredPosition({x, -200.0f});
        x += spacing;
        object->AddComponent<engine::Image>();
        MakeText(object->transform(), "Label", button.label, {240.0f, 96.0f}, {0.0f, 0.0f});
        // The name is captured by value, since Open's reference parameter is no longer valid when
        // the tap comes.
        object->AddComponent<engine::Button>()->onClick().AddListener(
            [this, alive, name, action = std::move(button.action), keepOpen = button.keepOpen] {
                if (alive.expired()) return;
                VH_LOG("SceneBootWindows: " + name + " button pressed");
                // Closing comes before the action, so an action that opens another window or asks
                // HasCurrentWindow no longer finds this one.
                if (!keepOpen) Close(name);
                if (action) action();
            });
    }
    Shown shown{name, engine::Ref<engine::GameObject>(window.get()), nullptr};
    // Going back only closes the window; no button action runs. Without this function the window
    // ignores the back key.
    if (closableByBack) shown.back = [this, name] { Close(name); };
    _shown.push_back(std::move(shown));
    engine::Log::Info(name + " open");
    return window.get();
}

// Searches from the newest entry, so of several windows with one name the topmost goes. An unknown
// name is ignored, which lets HideDisconnection be called at any time.
void SceneBootWindows::Close(const std::string& name) {
    const auto found = std::find_if(_shown.rbegin(), _shown.rend(),
                                    [&](const Shown& shown) { return shown.name == name; });
    if (found == _shown.rend()) return;
    if (found->object) engine::Object::Destroy(found->object.get());
    // Turns the reverse iterator into the forward one for the same element: with three entries and
    // a match at index 1, std::next(found).base() points at index 1, while found.base() would
    // point at index 2.
    _shown.erase(std::next(found).base());
    engine::Log::Info(name + " closed");
}

// Relies on the child name "Title" that Open gives the text; if the two differ, the title silently
// stays as it was.
void SceneBootWindows::SetTitle(const std::string& name, const std::string& title) {
    for (auto& shown : _shown) {
        if (shown.name != name || !shown.object) continue;
        if (auto* label = shown.object->transform()->Find("Title")) {
            if (auto* text = label->gameObject()->GetComponent<engine::Text>())
                text->SetText(title);
        }
    }
}

void SceneBootWindows::ShowDisconnection(std::function<void()> continueCallback) {
    // While the window is open, a further call is dropped together with its callback, and the
    // first continuation stays in force.
    if (IsShown(Disconnection)) return;
    _continueAfterDisconnection = std::move(continueCallback);
    // HideDisconnection closes the window without clearing this flag. Left set, it would make the
    // new window's Refresh button do nothing.
    _refreshing = false;
    Open(Disconnection, "No connection to the server",
         {{"Exit", "Exit", Quit, true}, {"Refresh", "Refresh", [this] { Refresh(); }, true}},
         false);
}

void SceneBootWindows::Refresh() {
    // Further taps during a running series are ignored, so they do not start a second one.
    if (_refreshing) return;
    _refreshing = true;
    SetTitle(Disconnection, "Checking the connection...");
    const std::weak_ptr<int> alive = _alive;
    // The counter sits behind a shared pointer because the lambda's call operator is const and
    // could not change a plain captured int.
    std::function<bool()> step = [this, alive, checks = std::make_shared<int>(0)]() {
        if (vornhald::utils::InternetChecker::IsConnectionAvailable()) {
            _refreshing = false;
            Close(Disconnection);
            // The continuation is moved out and the member cleared before the call. If it shows
            // the disconnection window again, the window is already closed, so the request is
            // accepted, and the newly stored callback is not wiped afterwards.
            auto next = std::move(_continueAfterDisconnection);
            _continueAfterDisconnection = nullptr;
            if (next) next();
            return true;
        }
        // The count reaches RefreshChecks on the loop's last pass. The window then gets its first
        // title back, and Refresh can be tapped again.
        if (++*checks >= RefreshChecks) {
            _refreshing = false;
            SetTitle(Disconnection, "No connection to the server");
        }
        return false;
    };
    RunRefresh(alive, std::move(step)).Forget();
}

void SceneBootWindows::ShowPendingBilling(std::function<void()> onExit,
                                          std::function<void()> onContinue) {
    Open("PendingBillingWindow", "Your payment is being processed",
         {{"Exit", "Exit", std::move(onExit)}, {"Continue", "Continue", std::move(onContinue)}},
         false);
}

void SceneBootWindows::HideDisconnection() { Close(Disconnection); }

void SceneBootWindows::ShowServerDeathWindow() {
    if (IsShown(ServerDeath)) return;
    Open(ServerDeath, "The server is not answering. Please come back later.",
         {{"Ok", "OK", Quit, true}}, false);
}

// Shares its name with the server death window, so only one of the two can be open and the first
// one shown keeps its text.
void SceneBootWindows::ShowSessionErrorWindow() {
    if (IsShown(ServerDeath)) return;
    Open(ServerDeath, "Your session has ended: the game was opened elsewhere.",
         {{"Ok", "OK", Quit, true}}, false);
}

// The window stays open after okClick and ignores the back key, and nothing else here closes it,
// so the player cannot get past it.
void SceneBootWindows::ShowAppVersionError(const std::string& title, const std::string& description,
                                           const std::string& okBtn,
                                           std::function<void()> okClick) {
    Open("AppVersionWindow", title + "\n" + description, {{"Ok", okBtn, std::move(okClick), true}},
         false);
}

// The callbacks arrive as cancel, then confirm, the reverse of the button order; both are
// std::function<void()>, so the compiler would not notice a swap.
void SceneBootWindows::ShowLibraryUpdate(const std::string& title, const std::string& description,
                                         const std::string& okBtn, const std::string& cancelBtn,
                                         std::function<void()> cancelClick,
                                         std::function<void()> confirmClick) {
    Open("LibraryUpdateWindow", title + "\n" + description,
         {{"Ok", okBtn, std::move(confirmClick)}, {"Cancel", cancelBtn, std::move(cancelClick)}},
         false);
}

void SceneBootWindows::ShowPrivacyPolicyWindow(std::function<void()> onClose) {
    Open("PrivacyPolicyWindow", "Privacy policy and terms of use",
         {{"Accept", "Accept", std::move(onClose)}}, false);
}

void SceneBootWindows::ShowWelcome(std::function<void()> onClose) {
    // Saves the age before onClose runs, so whatever follows already finds it in the player data.
    // Without a player controller only the callback runs.
    auto confirm = [this, onClose = std::move(onClose)] {
        if (_playerController) {
            _playerController->LocalData().Age = ConfirmedAge;
            _playerController->SaveData();
        }
        if (onClose) onClose();
    };
    Open("WelcomeWindow", "Please confirm your age", {{"Confirm", "I am 16 or older", confirm}},
         false);
}

void SceneBootWindows::ShowRestorePurchaseWindow(const BankLibItem&,
                                                 const std::vector<ResponseDrop>& drops,
                                                 std::function<void()> onClose) {
    Open("RestorePurchaseWindow",
         "Your purchase has been credited (" + std::to_string(drops.size()) + " rewards)",
         {{"Ok", "OK", std::move(onClose)}}, true);
}

void SceneBootWindows::ShowGameExit(std::function<void()> onExitClick,
                                    std::function<void()> onContinueClick) {
    // Repeated requests do not stack copies of the question; the callbacks of the later ones are
    // dropped.
    if (IsShown("GameExitWindow")) return;
    Open("GameExitWindow", "Leave the game?",
         {{"Exit", "Exit", std::move(onExitClick)},
          {"Continue", "Continue", std::move(onContinueClick)}},
         true);
}

bool SceneBootWindows::HasCurrentWindow() const {
    return std::any_of(_shown.begin(), _shown.end(),
                       [](const Shown& shown) { return shown.object; });
}

// Skips entries without an object and stops at the first live one. A top window with no back
// function therefore shields the windows below it.
void SceneBootWindows::GoBackTopWindow() {
    for (auto it = _shown.rbegin(); it != _shown.rend(); ++it) {
        if (!it->object) continue;
        // Works on a copy, because Close erases the entry that holds the original function while
        // it is still running.
        if (auto back = it->back) back();
        return;
    }
}

void SceneBootWindows::ShowOfflineReward(const std::vector<ResponseDrop>& drops,
                                         const std::string&) {
    // The null action is allowed: the listener tests it, and the button then just closes the
    // window.
    Open("OfflineRewardWindow", "While you were away: " + std::to_string(drops.size()) + " rewards",
         {{"Ok", "OK", nullptr}}, true);
}

void SceneBootWindows::ShowAdminRewardWindow(const std::string& title,
                                             const std::string& description,
                                             std::function<void()> openNowClick) {
    Open("AdminRewardWindow", title + "\n" + description,
         {{"OpenNow", "Open now", std::move(openNowClick)}}, false);
}

// The back key does not close this window, so the player leaves it through OK, which runs onDone.
void SceneBootWindows::ShowChestReward(const std::vector<ResponseDrop>& drops, int,
                                       std::function<void()> onDone, bool) {
    Open("ChestRewardWindow", std::to_string(drops.size()) + " rewards",
         {{"Ok", "OK", std::move(onDone)}}, false);
}

}  // namespace kestrune
