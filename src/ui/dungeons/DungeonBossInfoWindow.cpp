/*
 * Fills a window with one boss's texts at once and starts its figure as a separate coroutine, so
 * the texts never wait for it. Preload must come before Load, which reads the id and factory
 * stored there. Click and back key both end in OnClick, and _click, set only while the listener is
 * attached, also gates the back key.
 */
#include "ui/dungeons/DungeonBossInfoWindow.h"

#include "content/library/BossLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/BossView.h"

#include <exception>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Debug = vornhald::debugging::Debug;

}  // namespace

void DungeonBossInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonBossInfoWindow>("DungeonBossInfoWindow");
}

void DungeonBossInfoWindow::Preload(std::int32_t bossId, std::shared_ptr<UiFactory> uiFactory,
                                    Action onClose) {
    _bossId = bossId;
    _uiFactory = std::move(uiFactory);
    _onClose = std::move(onClose);
}

void DungeonBossInfoWindow::Load() {
    Window::Load();
    BossLibrary* bosses = BossLibrary::Instance();
    // Without a library or boss record, the title and description keep what they had and no figure
    // is requested.
    std::shared_ptr<BossLibItem> boss =
        bosses != nullptr ? bosses->GetSharedItem(_bossId) : nullptr;
    if (boss) {
        _title->SetText(boss->title);
        _description->SetText(boss->description);
    }
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr)
        _tapText->SetText(locale->windows.tapText);
    // The boss is moved only here, after its texts have been read. The task is kept in a member,
    // so the window owns the running load.
    if (boss && _uiFactory) _bossLoad = LoadBossContent(std::move(boss));
}

tasks::Task<void> DungeonBossInfoWindow::LoadBossContent(std::shared_ptr<BossLibItem> boss) {
    // Place and factory are copied into the coroutine frame, as the boss parameter already is, so
    // nothing after the await reads the window's members.
    const engine::Ref<engine::Transform> place = _bossPlace;
    const std::shared_ptr<UiFactory> factory = _uiFactory;
    std::shared_ptr<engine::GameObject> figure;
    try {
        figure = co_await factory->GetDungeonBoss(*boss, place.get());
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("DungeonBossInfoWindow: no boss figure: ") + error.what());
        co_return;
    }
    if (!figure || !place) co_return;
    // A figure without a BossView stays at its own sorting.
    if (auto* view = figure->GetComponent<BossView>()) view->ToLayer(BossLayer);
}

void DungeonBossInfoWindow::OnClick() {
    if (_onClose) _onClose();
    Hide(nullptr);
}

void DungeonBossInfoWindow::GoBack() {
    // OnClick runs onClose before its Hide: not during an animation, and not twice.
    if (Animating() || !_click) return;
    OnClick();
}

void DungeonBossInfoWindow::AttachListeners() {
    _click = _button->AddListener([this] { OnClick(); });
}

void DungeonBossInfoWindow::DetachListeners() {
    // The button reference is tested as well, since it may be empty by now; the reset then makes
    // GoBack do nothing.
    if (_click && _button) _button->RemoveListener(*_click);
    _click.reset();
}

void DungeonBossInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_button", _button);
    binder.Reference("_bossPlace", _bossPlace);
}

}  // namespace kestrune::ui
