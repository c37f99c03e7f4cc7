/*
 * Shows a level-up again from its stored event, using the page and row builder of the level-up
 * window but starting no reward. Preload stores the event and the callback, Load fills the texts
 * and rows from them, and either button hides the window. The callback runs only when the hide
 * animation has ended, and Dispose then lets go of everything Preload and Load stored.
 */
#include "ui/rewards/LevelUpInfoWindow.h"

#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/rewards/LevelRewardRows.h"

#include <exception>
#include <string>
#include <utility>

namespace kestrune::ui {

void LevelUpInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<LevelUpInfoWindow>("LevelUpInfoWindow");
}

void LevelUpInfoWindow::Preload(const ResponseEvent& responseEvent, Action onClose) {
    _responseEvent = responseEvent;
    _onClose = std::move(onClose);
}

void LevelUpInfoWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Without a locale these four texts keep what the template holds; the level number is set
    // outside this block and so appears either way.
    if (const LocaleLibData* texts = library != nullptr ? library->Locale() : nullptr) {
        const auto& info = texts->windows.userLevelupInfo;
        _page.title->SetText(info.title);
        _page.description->SetText(info.description);
        _titleReward->SetText(info.titleReward);
        _page.okBtn->SetText(info.okBtn);
    }
    _page.titleLevelUp->SetText(std::to_string(_responseEvent.level));
    _drops = std::make_shared<kestrune::Drops>();
    // The drops are read only to learn whether there were any, which decides if the chest row
    // appears.
    if (_responseEvent.drop) _drops->LoadFromServer(*_responseEvent.drop);
    // A missing level record or an unknown chest is a content error: the view still closes.
    try {
        // Both records are looked up before Add starts, so a missing one leaves no rows at all,
        // while an unknown chest leaves the rows that precede it. The returned box is ignored,
        // since nothing here opens a chest.
        LevelRewardRows::Add(_page.rewardContent.get(), _page.rows,
                             LevelRewardRows::Level(_responseEvent.level - 1),
                             LevelRewardRows::Level(_responseEvent.level), !_drops->IsEmpty());
    } catch (const std::exception& error) {
        vornhald::debugging::Debug::LogException(error);
    }
}

void LevelUpInfoWindow::Dispose() {
    Window::Dispose();
    // Dropping the callback also releases whatever it captured, and a hide completion arriving
    // later finds nothing to call.
    _onClose = nullptr;
    _responseEvent = {};
    _drops = nullptr;
}

void LevelUpInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    _page.Bind(binder);
    binder.Reference("_titleReward", _titleReward);
}

void LevelUpInfoWindow::AttachListeners() { _page.AttachHide(*this); }

void LevelUpInfoWindow::DetachListeners() { _page.DetachHide(); }

// The base finishes its own work first, so the caller's callback is the last step of closing.
void LevelUpInfoWindow::HideAnimationComplete() {
    Window::HideAnimationComplete();
    if (_onClose) _onClose();
}

}  // namespace kestrune::ui
