/*
 * Shows the offered tutorial cards in a scrolling row and carries the player's choice to the
 * server. Load builds the row through LoadCards, which also sets the timer that renews the offer
 * when it expires; a renewal clears the screen and builds the row again. Centring a card makes it
 * the selected one and fetches its texts, and the select button starts SelectAsync, which
 * completes the step once the server accepts. _choosing keeps a renewal from replacing the row
 * while a choice is under way. Delayed callbacks hold a Ref and check it, since the screen may be
 * gone by then.
 */
#include "tutorial/screens/Tutorial1Screen.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibData.h"
#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SoftMask.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Sequence.h"
#include "player/ArrayUtil.h"
#include "player/CharactersController.h"
#include "player/SettingsController.h"
#include "tutorial/screens/IFirstChoiceHud.h"
#include "tutorial/screens/IFirstChoiceRequests.h"
#include "tutorial/screens/IFirstChoiceTutorial.h"
#include "tutorial/screens/TutorialCharacterItem.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/LightAnimation.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kestrune::ui {
namespace {

using Debug = vornhald::debugging::Debug;
using Virtual = vornhald::debugging::tweens::DOVirtualDbg;

// Waited after the good-choice animation and before the server's answer is examined.
constexpr int kSelectDelayMs = 2000;

// A card whose library entry is missing, or whose type cannot be read and throws, counts as not
// being a tutorial card, so it is left out of the row instead of stopping the load.
bool IsTutorialCard(const CharactersData::Character& card) {
    CharacterLibrary* library = CharacterLibrary::Instance();
    const CharacterLibItem* item = library != nullptr ? library->GetItem(card.LibId) : nullptr;
    if (item == nullptr) return false;
    try {
        return item->Type() == ECharType::Tutorial;
    } catch (const std::exception&) {
        return false;
    }
}

// False also when the control data is not there, in which case the name and description stay
// blank.
bool HasCardTexts(const std::string& locale) {
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    if (client == nullptr) return false;
    const auto& locales = client->charInfoAvailable;
    return std::find(locales.begin(), locales.end(), locale) != locales.end();
}

}  // namespace

void Tutorial1Screen::RegisterComponent() {
    engine::ComponentRegistry::Register<Tutorial1Screen>("Tutorial1Screen");
}

void Tutorial1Screen::Load() {
    Screen::Load();
    _choosing = false;
    if (_hud) _hud->ShowSettings();
    if (engine::Graphic* maskGraphic = _softmask->sourceGraphic()) maskGraphic->SetEnabled(false);
    if (const LocaleLibData* locale = CardWindowPicture::Locale()) {
        _title->SetText(locale->screen.tutorial1.title);
        _selectBtn->SetText(locale->screen.tutorial1.selectBtn);
    }
    _lightAnimation->Init();
    _lightAnimation->Show();
    _goodChoice->gameObject()->SetActive(false);
    _goodChoiceVFX->SetActive(false);
    LoadCards(false);
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Init(_playerController, _settingsController);
        parallax->Activate();
    }
}

// The start is logged here and not in LoadCards, so renewing the offer does not log it again.
void Tutorial1Screen::Show(SlideDirection direction) {
    Screen::Show(direction);
    LogStart(Step);
}

// Runs in the middle of the screen's life too, when UpdateCards replaces the row. _data has to be
// emptied because CreateData appends to it; otherwise the old cards would come back beside the new
// ones. Items are destroyed through their Refs, which skips those already gone.
void Tutorial1Screen::Clear() {
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Deactivate();
        parallax->Clear();
    }
    for (const engine::Ref<TutorialCharacterItem>& item : _items) {
        if (TutorialCharacterItem* live = item.get()) engine::Object::Destroy(live->gameObject());
    }
    if (LightAnimation* light = _lightAnimation.get()) light->Hide();
    _items.clear();
    _data.clear();
    _selectedItem = nullptr;
    if (_hud) _hud->OnLoadingHidden(nullptr);
    KillStepTimeout();
    Screen::Clear();
}

// Builds the row from the offer at hand, even an expired one, so cards are on show while a new
// offer is being fetched. afterRefresh tells that the offer has just come from the server, which
// keeps a still expired answer from causing an immediate new request.
void Tutorial1Screen::LoadCards(bool afterRefresh) {
    CreateData();
    CreateItems();

    KillExpiredStamp();
    const std::int32_t expire =
        _charactersController ? _charactersController->GetSelectedExpireStamp() : 0;
    const std::int32_t now = Now();
    // The extra second puts the timer past the stamp: with expire 1000 and now 940 the delay is
    // 61, so it fires at about 1001. If now is 1005, a first load asks at once, while a load after
    // a refresh waits RetryDelay.
    if (now < expire || afterRefresh) {
        // A fresh answer that still leaves the offer expired is asked again after a pause.
        const float delay =
            now < expire ? static_cast<float>(expire - now + 1) : Tutorial1Screen::RetryDelay;
        const engine::Ref<Tutorial1Screen> self(this);
        _expiredStampTween = Virtual::DelayedCall(
            "Tutorial1Screen :: LoadCards", delay,
            [self] {
                if (Tutorial1Screen* screen = self.get()) screen->UpdateCards();
            },
            false);
    } else {
        UpdateCards();
    }

    SetPadding(_characterItemTemplate->Width());
    // The row starts on its first card once the new items are laid out.
    _scrollSnap->onContentLaidOut().RemoveListener(_laidOutHandle);
    _scrollSnap->ClearContentLaidOut();
    // The listener removes itself on its first run, so later layouts do not pull the row back from
    // where the player scrolled. Removing the previous handle above covers a reload that comes
    // before the old row was laid out.
    _laidOutHandle = _scrollSnap->onContentLaidOut().AddListener([this] {
        _scrollSnap->onContentLaidOut().RemoveListener(_laidOutHandle);
        _scrollSnap->GoToItem(0);
    });
    if (_items.empty()) {
        Debug::LogWarning("Tutorial1Screen: no card of the tutorial type is offered");
        return;
    }
    // Called directly so that a card is selected, with its texts and arrows set, before any
    // scrolling takes place.
    OnItemCentered(dynamic_cast<engine::RectTransform*>(_items.front()->transform()), 0);

    // The swipe hint would be hidden behind the loading screen, so it waits until that has gone.
    // The handler then clears its own registration, and Clear does the same if the row goes first.
    if (!_hud || _hud->IsLoadingHidden()) {
        ShowSwipe(0.0f, 100.0f);
    } else {
        const engine::Ref<Tutorial1Screen> self(this);
        _hud->OnLoadingHidden([self] {
            Tutorial1Screen* screen = self.get();
            if (screen == nullptr) return;
            screen->_hud->OnLoadingHidden(nullptr);
            screen->ShowSwipe(0.0f, 100.0f);
        });
    }
}

void Tutorial1Screen::CreateData() {
    if (!_charactersController) return;
    std::vector<CharactersData::Character>& offer = _charactersController->GetSelectedItems();
    // Shuffles the controller's own list in place, so its order changes for other readers as well.
    // The filter keeps the shuffled order: C, B, A with B not a tutorial card gives C, A.
    ArrayUtil::Shuffle(offer);
    for (const CharactersData::Character& card : offer) {
        if (IsTutorialCard(card)) _data.push_back(card);
    }
}

// Appends one item per card, so an index in _items stands for the same card in _data as long as
// both started empty.
void Tutorial1Screen::CreateItems() {
    for (const CharactersData::Character& card : _data) {
        TutorialCharacterItem* item =
            engine::Instantiate(*_characterItemTemplate, _itemsContent->transform());
        item->gameObject()->SetActive(true);
        item->Load(card,
                   [this](const CharactersData::Character& looked) { OnLookBtnClick(looked); });
        _items.emplace_back(item);
        if (ParallaxController* parallax = _parallaxController.get()) parallax->Add(item->Image());
    }
}

// An index outside the row, or an item already destroyed, leaves the selection as it was. The
// texts are blanked first so the previous card's do not stay under the new one; the card's own
// name then fills in until LoadTexts brings the localized one.
void Tutorial1Screen::OnItemCentered(engine::RectTransform*, int index) {
    const int count = static_cast<int>(_items.size());
    if (index < 0 || index >= count || !_items[index]) return;
    _selectedItem = _items[index];
    _name->SetText("");
    _description->SetText("");
    const std::string locale = _settingsController ? _settingsController->Locale() : "";
    if (HasCardTexts(locale)) {
        const CharactersData::Character& card = _selectedItem->Data();
        _name->SetText(card.Name);
        LoadTexts(card);
    }
    ResizeItems(index);
    ShowArrows(index, count);
}

void Tutorial1Screen::LoadTexts(const CharactersData::Character& card) {
    if (card.BaseImage.empty()) return;
    auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    const engine::Ref<Tutorial1Screen> self(this);
    // The handler is attached before LoadAs starts the load, so its completion cannot be missed.
    // It holds the layer weakly, because a strong pointer inside the layer's own handler would
    // keep the layer alive. When no character data is found, the name stays as it is and the
    // description shows just the age line.
    layer->Fetch(card.BaseImage).OnComplete([self, weak = std::weak_ptr(layer)] {
        Tutorial1Screen* screen = self.get();
        if (screen == nullptr) return;
        const auto live = weak.lock();
        const bool found = live && live->CharacterData;
        if (found) screen->_name->SetText(live->CharacterData->name);
        const TutorialCharacterItem* centred = screen->_selectedItem.get();
        const int age = centred != nullptr ? centred->Data().Age : 0;
        screen->_description->SetText(CardWindowPicture::AgeText(age) + "\n" +
                                      (found ? live->CharacterData->description : ""));
        // 1 is the top of the scroll, so a new description starts at its first line.
        screen->_descriptionScroll->SetVerticalNormalizedPosition(1.0f);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<engine::RectTransform*>(screen->_description->transform()));
    });
    layer->LoadAs<caching::CharacterJson>(_settingsController ? _settingsController->Locale() : "");
}

void Tutorial1Screen::ResizeItems(int index) {
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        TutorialCharacterItem* item = _items[i].get();
        if (item == nullptr) continue;
        if (i == index) {
            item->SetMainState();
        } else {
            item->SetMinorState();
        }
    }
}

// The hand is hidden while the preview is open and comes back through the callback handed to the
// window.
void Tutorial1Screen::OnLookBtnClick(const CharactersData::Character& card) {
    HideHand();
    if (!WindowsManager) return;
    const engine::Ref<Tutorial1Screen> self(this);
    WindowsManager->ShowCharacterPreview(
        card.CurrentGeneration ? card.CurrentGeneration->Image : "", card, [self] {
            if (Tutorial1Screen* screen = self.get()) screen->ShowHand();
        });
}

// _choosing is set before anything else starts, so a second tap returns early. The card is copied
// because the item it belongs to may be destroyed while the request is running.
void Tutorial1Screen::OnSelectBtnClick() {
    TutorialCharacterItem* selected = _selectedItem.get();
    if (selected == nullptr || _choosing) return;
    _choosing = true;
    FreezeForSelect();
    const CharactersData::Character card = selected->Data();
    SelectAsync(card).Forget();
    // The card's library id is logged just for a choice made after scrolling: card 42 gives 42
    // then, and 0 without a scroll.
    if (_isScroll) {
        LogSubTutorial(SubTutorialType::select_character_after_scroll, card.LibId);
    } else {
        LogSubTutorial(SubTutorialType::select_character_wo_scroll, 0);
    }
}

// An index outside the row is logged as 0: with three items, index 3 finds no card.
void Tutorial1Screen::LogScroll(int index) {
    const int count = static_cast<int>(_items.size());
    const TutorialCharacterItem* item = index >= 0 && index < count ? _items[index].get() : nullptr;
    LogSubTutorial(SubTutorialType::scroll_characters, item != nullptr ? item->Data().LibId : 0);
}

void Tutorial1Screen::UpdateCards() {
    if (!_requests) return;
    const engine::Ref<Tutorial1Screen> self(this);
    // The answer is dropped if the screen has gone, is inactive or has a choice under way, since
    // Clear would destroy the very item being chosen. Otherwise the row is rebuilt from the offer
    // the answer brought.
    _requests->RefreshUser([self] {
        Tutorial1Screen* screen = self.get();
        if (screen == nullptr || screen->_choosing || !screen->gameObject()->activeInHierarchy()) {
            return;
        }
        screen->Clear();
        screen->LoadCards(true);
    });
}

// The pointer is reset after the kill, so a repeated call does nothing.
void Tutorial1Screen::KillExpiredStamp() {
    if (!_expiredStampTween) return;
    _expiredStampTween->Kill();
    _expiredStampTween = nullptr;
}

// The request runs alongside the animation, and the step ends when both are over. If the animation
// takes 1000 ms, an answer at 800 ms still waits until 3000 ms, while one at 4500 ms ends the wait
// at 4500 ms. The card is taken by value so that it lives as long as the coroutine does.
tasks::Task<void> Tutorial1Screen::SelectAsync(CharactersData::Character card) {
    const engine::Ref<Tutorial1Screen> self(this);
    DetachListeners();
    KillExpiredStamp();
    // Copied to a local so that the code after the waits need not read it through the screen.
    IFirstChoiceTutorial* tutorial = _tutorialController;
    if (tutorial != nullptr) tutorial->SetCharacter(card.Id);

    // True once the server accepted the card, false when it did not.
    const tasks::CompletionSource<bool> answered;
    if (_requests) {
        // These callbacks capture no screen, so an accepted card is added to the collection even
        // if the screen is destroyed before the answer.
        _requests->SelectCharacter(
            card.Id,
            [characters = _charactersController, card, answered] {
                if (characters) characters->AddCollectionCharacter(card);
                answered.TrySetResult(true);
            },
            [answered] { answered.TrySetResult(false); });
    }
    co_await ShowGoodChoice();
    co_await tasks::Delay(kSelectDelayMs);
    const bool accepted = co_await answered.Task();
    Tutorial1Screen* screen = self.get();
    if (screen == nullptr) co_return;
    if (!accepted) {
        // The offer may have changed meanwhile: it is asked for again with the row.
        screen->_choosing = false;
        screen->UnfreezeAfterFailedSelect();
        // Has to follow the reset of _choosing, because the answer handler in UpdateCards ignores
        // the new offer while that is set.
        screen->UpdateCards();
        co_return;
    }
    // Reached after acceptance only, so a refused card leaves the step open for another choice.
    if (tutorial != nullptr) tutorial->CompleteStep(Step, false);
}

// Binds this screen's own references by name; inherited ones are left to the base call.
void Tutorial1Screen::Bind(engine::Binder& binder) {
    TutorialChoiceScreen::Bind(binder);
    binder.Reference("_characterItemTemplate", _characterItemTemplate);
    binder.Reference("_name", _name);
    binder.Reference("_description", _description);
    binder.Reference("_descriptionScroll", _descriptionScroll);
    binder.Reference("_softmask", _softmask);
}

}  // namespace kestrune::ui
