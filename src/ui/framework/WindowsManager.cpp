#include "ui/framework/WindowsManager.h"

#include "app/IAppContent.h"
#include "content/audio/AppAudio.h"
#include "content/drops/Drops.h"
#include "core/logging/Syslog.h"
#include "platform/di/TypeName.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "ui/framework/Hider.h"
#include "ui/framework/IWindowTemplateSource.h"
#include "ui/rewards/ChestRewardWindow.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Syslog;

// What the application log shows for a window: its object's name and its class.
std::string PrintedForm(const Window& window) {
    return window.name() + " (" + di::TypeName::Of(typeid(window)) + ")";
}

void Kill(std::shared_ptr<tween::Tween>& tween) {
    if (!tween) return;
    tween->Kill();
    tween = nullptr;
}

}  // namespace

WindowsManager::WindowsManager() : _lifetime(std::make_shared<WindowsManager*>(this)) {}

WindowsManager::~WindowsManager() { Dispose(); }

void WindowsManager::Init(std::shared_ptr<IWindowTemplateSource> uiFactory,
                          std::shared_ptr<IAppContent> appContent,
                          std::shared_ptr<kestrune::PlayerController> playerController,
                          std::shared_ptr<kestrune::SettingsController> settingsController,
                          std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                          std::shared_ptr<ReloadPublisher> reloadPublisher,
                          std::shared_ptr<kestrune::UiScaler> uiScaler) {
    if (!appContent) throw std::invalid_argument("WindowsManager.Init: no scene content");
    _uiFactory = std::move(uiFactory);
    _appContent = std::move(appContent);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
    _reloadPublisher = std::move(reloadPublisher);
    _uiScaler = std::move(uiScaler);
    _parent = _appContent->WindowsParent();
    _hider = _appContent->WindowsHider();
    _hiderClickSubscription = _hider->OnHiderClick.Subscribe([this] { OnHiderClick(); });
}

void WindowsManager::SetGameController(kestrune::GameController* gameController) {
    _gameController = gameController;
}

void WindowsManager::SetTutorialController(kestrune::TutorialController* tutorialController) {
    _tutorialController = tutorialController;
}

void WindowsManager::SetGameHudDropController(
    kestrune::GameHudDropController* gameHudDropController) {
    _gameHudDropController = gameHudDropController;
}

void WindowsManager::SetShareController(kestrune::ShareController* shareController) {
    _shareController = shareController;
}

void WindowsManager::ShowWindow(Window* window) {
    if (window == nullptr) throw std::invalid_argument("WindowsManager.ShowWindow: no window");
    Syslog::LogInfo(PrintedForm(*window) + " open");
    _showed.emplace_back(window);
    if (window->ShowHider) RearrangeHider();
    _currentWindow = window;
    window->Load();
    window->Show(nullptr);
    OnWindowShow.Raise(window);
}

void WindowsManager::HideWindow(Window* window) {
    if (window == nullptr) return;
    Syslog::LogInfo(PrintedForm(*window) + " close");
    std::erase_if(_showed,
                  [window](const engine::Ref<Window>& shown) { return shown.get() == window; });
    engine::Object::Destroy(window->gameObject());
    _currentWindow = _showed.empty() ? engine::Ref<Window>() : _showed.back();
    RearrangeHider();
    if (!_currentWindow) OnAllWindowsHided.Raise();
}

void WindowsManager::SetRewardWindowServices(std::shared_ptr<UiFactory> uiFactory,
                                             kestrune::audio::AppAudio* appAudio,
                                             IChestRewardTutorial* tutorial) {
    _rewardUiFactory = std::move(uiFactory);
    _appAudio = appAudio;
    _rewardTutorial = tutorial;
}

void WindowsManager::ShowChestReward(std::shared_ptr<kestrune::Drops> drops, int boxType,
                                     std::function<void()> onDone, bool needLogChestOpening) {
    LoadWindowAsset<ChestRewardWindow>(
        ChestRewardWindow::TemplateName,
        [this, drops = std::move(drops), boxType, onDone = std::move(onDone),
         needLogChestOpening](ChestRewardWindow* window) {
            if (window == nullptr) return;
            window->Preload(_rewardUiFactory, _rewardTutorial, _appAudio.get(), drops, onDone,
                            static_cast<ChestBoxType>(boxType), needLogChestOpening);
            ShowWindow(window);
        });
}

void WindowsManager::Dispose() {
    _hiderClickSubscription.Dispose();
    Kill(_showHiderTween);
    Kill(_hideHiderTween);
}

tasks::Task<void> WindowsManager::LoadFromBundle(std::string name,
                                                 engine::Ref<engine::Transform> parent,
                                                 Loaded onLoaded) {
    if (!_uiFactory) throw std::logic_error("WindowsManager: Init has not run");
    const std::weak_ptr<WindowsManager*> lifetime = _lifetime;
    const std::shared_ptr<IWindowTemplateSource> source = _uiFactory;
    std::shared_ptr<engine::GameObject> object =
        co_await source->LoadAssetAsync(name, parent.get());
    if (lifetime.expired()) co_return;
    if (!object) throw std::runtime_error("WindowsManager: no object made of '" + name + "'");
    onLoaded(*object);
}

tasks::Task<void> WindowsManager::LoadFromResources(std::string name, Loaded onLoaded) {
    const std::weak_ptr<WindowsManager*> lifetime = _lifetime;
    // The engine loads resources synchronously; the route still completes in a later frame, as
    // an asynchronous load would.
    co_await tasks::Yield();
    if (lifetime.expired()) co_return;
    const std::string path = "Windows/" + name;
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab)
        throw std::runtime_error("WindowsManager: no resource '" + path + "' to instantiate");
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*prefab, WindowsParent());
    onLoaded(*object);
}

engine::Transform* WindowsManager::WindowsParent() const { return _parent.get(); }

void WindowsManager::RearrangeHider() {
    if (_showed.empty()) {
        TryHideHider();
        return;
    }
    // Directly below the top window in drawing order: the hider's own removal shifts the
    // window down by one when the hider was before it.
    if (Window* top = _showed.back().get()) {
        const int topIndex = top->transform()->GetSiblingIndex();
        engine::Transform* hider = _hider->transform();
        hider->SetSiblingIndex(hider->GetSiblingIndex() < topIndex ? topIndex - 1 : topIndex);
    }
    TryShowHider();
}

void WindowsManager::TryShowHider() {
    if (_state == HiderState::Showing || _state == HiderState::Show) return;
    if (_state == HiderState::Hiding) Kill(_hideHiderTween);
    _state = HiderState::Showing;
    engine::Image* image = _hider->Image();
    image->SetEnabled(true);
    _showHiderTween = tween::DOFade(image, HiderShowAlpha, HiderDuration);
    _showHiderTween->OnComplete([this] {
        _showHiderTween = nullptr;
        _state = HiderState::Show;
    });
}

void WindowsManager::TryHideHider() {
    if (_state == HiderState::Hiding || _state == HiderState::Hide) return;
    if (_state == HiderState::Showing) Kill(_showHiderTween);
    _state = HiderState::Hiding;
    engine::Ref<engine::Image> image = _hider->Image();
    _hideHiderTween = tween::DOFade(image.get(), 0.0f, HiderDuration);
    _hideHiderTween->OnComplete([this, image] {
        _state = HiderState::Hide;
        if (image) image->SetEnabled(false);
        _hideHiderTween = nullptr;
    });
}

void WindowsManager::OnHiderClick() {
    Window* current = CurrentWindow();
    if (current == nullptr || !current->CloseByHider()) return;
    current->Hide(nullptr);
}

}  // namespace kestrune::ui
