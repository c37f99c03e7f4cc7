/*
 * Builds the row of modifications for the card chosen earlier and turns the player's pick into a
 * completed step. Load prepares the page and asks for the card's history; the answer arrives in
 * OnHistory, which fills _data, creates the views and centres the first one. From then on
 * OnItemCentered keeps _selectedItem current, and Select hands that item's data to SelectAsync.
 * Requests and retries outlive a showing, so their callbacks compare against the _showing token
 * before touching the page. Clear has to run between two showings, because it empties the row and
 * expires that token.
 */
#include "tutorial/screens/Tutorial2Screen.h"

#include "content/cache/CacheContainer.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ModifierLibItem.h"
#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/tasks/Waits.h"
#include "player/ArrayUtil.h"
#include "player/CharactersController.h"
#include "server/responses/CharHistoryResponse.h"
#include "tutorial/screens/IFirstChoiceHud.h"
#include "tutorial/screens/IFirstChoiceRequests.h"
#include "tutorial/screens/IFirstChoiceTutorial.h"
#include "tutorial/screens/TutorialModifierItem.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/widgets/LightAnimation.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Debug = vornhald::debugging::Debug;

// Counted from the end of the banner, which itself takes half a second, so the step completes
// about 2.5 seconds after Select.
constexpr int kSelectDelayMs = 2000;
constexpr float kSwipeDelay = 2.0f;
// Added to the carousel's anchored y: a carousel at y 100 puts the hand at y -300.
constexpr float kSwipeDy = -400.0f;

// Gives 0 while the control library or its client data is absent; the completion stamp then equals
// the current server time.
std::int32_t ModificationDuration() {
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    return client != nullptr ? client->tutorialModificationDuration : 0;
}

}  // namespace

void Tutorial2Screen::RegisterComponent() {
    engine::ComponentRegistry::Register<Tutorial2Screen>("Tutorial2Screen");
}

// Resets the state of an earlier showing, fills what is known locally and requests the rest.
// Select stays disabled until OnItemCentered enables it, so nothing can be chosen from an empty
// row.
void Tutorial2Screen::Load() {
    Screen::Load();
    _choosing = false;
    // Only the lifetime of this object matters, its value is not read. Replacing it expires the
    // weak copies held by callbacks of an earlier showing.
    _showing = std::make_shared<int>(0);
    if (_hud) _hud->ShowSettings();
    if (const LocaleLibData* locale = CardWindowPicture::Locale()) {
        _title->SetText(locale->screen.tutorial2.title);
        _selectBtn->SetText(locale->screen.tutorial2.selectBtn);
    }
    _description->gameObject()->SetActive(false);
    _selectBtn->SetDisableState(true);
    _goodChoice->gameObject()->SetActive(false);
    _goodChoiceVFX->SetActive(false);
    _lightAnimation->Init();
    _lightAnimation->Show();

    const std::string id =
        _tutorialController != nullptr ? _tutorialController->GetCharacter() : "";
    _character.reset();
    if (_charactersController) {
        // The selected card is preferred and the general lookup is the fallback. The card is
        // copied, so the page does not depend on the controller's pointer staying valid.
        const CharactersData::Character* card = _charactersController->GetSelectedCharacter(id);
        if (card == nullptr) card = _charactersController->GetCharacter(id);
        if (card != nullptr) _character = *card;
    }

    // An earlier spinner run is ended before a new one starts; the picture's callback then stops
    // it. That callback holds a Ref to the spinner alone and checks it, since the download can
    // finish after the page is gone.
    _characterLoader->Abort();
    _characterLoader->Play();
    const engine::Ref<CharacterLoader> spinner = _characterLoader;
    const std::string image =
        _character && _character->CurrentGeneration ? _character->CurrentGeneration->Image : "";
    _image->Load(image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat,
                 [spinner] {
                     if (CharacterLoader* live = spinner.get()) live->Stop();
                 });
    if (engine::Text* age = _age.get()) {
        age->SetText(CardWindowPicture::AgeText(_character ? _character->Age : 0));
    }
    // No item exists yet, so the template supplies the width that the margins are worked out from.
    SetPadding(_modifierItemTemplate->Width());
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Init(_playerController, _settingsController);
        parallax->Activate();
    }
    // Comes last, so that even an answer delivered at once finds the token, the card and the
    // padding in place.
    CreateData();
}

void Tutorial2Screen::Show(SlideDirection direction) {
    Screen::Show(direction);
    LogStart(Step);
    if (_hud) _hud->UnlockSettingsPanel();
}

// The parts are checked one by one before use, so that clearing still works when some of them are
// already destroyed.
void Tutorial2Screen::Clear() {
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Deactivate();
        parallax->Clear();
    }
    if (LightAnimation* light = _lightAnimation.get()) light->Hide();
    if (CharacterLoader* loader = _characterLoader.get()) loader->Dispose();
    // The views go too, so that a later showing starts from an empty row.
    for (const engine::Ref<TutorialModifierItem>& item : _items) {
        if (TutorialModifierItem* live = item.get()) engine::Object::Destroy(live->gameObject());
    }
    _items.clear();
    _data.clear();
    _selectedItem = nullptr;
    // From here on a late history answer or a scheduled retry sees an expired token and returns
    // without effect.
    _showing.reset();
    // The swipe hint may still be waiting for its delay and would otherwise appear over the next
    // page.
    KillStepTimeout();
    Screen::Clear();
}

// Without a card or a request service the method ends with an empty row and no retry. Only a
// failed request schedules another attempt, which calls this method again and so repeats until an
// answer comes or the showing ends.
void Tutorial2Screen::CreateData() {
    if (!_character) {
        Debug::LogError("Tutorial2Screen: the card of the first step is not found");
        return;
    }
    if (!_requests) return;
    // Two checks guard each callback: the Ref covers a destroyed page, the token covers a page
    // that is alive but was cleared or loaded again.
    const engine::Ref<Tutorial2Screen> self(this);
    const std::weak_ptr<int> showing = _showing;
    _requests->GetModificationsInfo(
        _character->Generations,
        [self, showing](const CharHistoryResponse& response) {
            Tutorial2Screen* screen = self.get();
            if (screen == nullptr || showing.expired()) return;
            screen->OnHistory(response);
        },
        [self, showing] {
            // Without the history the row stays empty: it is asked for again after a pause.
            vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
                "Tutorial2Screen :: CreateData", RetryDelay,
                [self, showing] {
                    Tutorial2Screen* screen = self.get();
                    if (screen != nullptr && !showing.expired()) screen->CreateData();
                },
                false);
        });
}

// Appends to _data and _items, so it relies on both being empty and on running once per showing; a
// second run would show the generations twice.
void Tutorial2Screen::OnHistory(const CharHistoryResponse& response) {
    const std::string current =
        _character && _character->CurrentGeneration ? _character->CurrentGeneration->Id : "";
    if (response.modifications) {
        for (const ResponseGeneration& generation : *response.modifications) {
            // The generation the card already has is no choice: with "b" current, a history of a,
            // b, c leaves a and c.
            if (generation.id != current) _data.push_back(generation);
        }
    }
    CreateItems();
    ShowSwipe(kSwipeDelay, kSwipeDy);
    if (_items.empty()) {
        Debug::LogWarning("Tutorial2Screen: the card has no other generation to choose");
        return;
    }
    // Centres the first item by hand, so that the description, sizes, arrows and Select button are
    // right before the player scrolls.
    OnItemCentered(dynamic_cast<engine::RectTransform*>(_items.front()->transform()), 0);
}

void Tutorial2Screen::CreateItems() {
    // Shuffling precedes the creation of the views, so _items[i] always shows _data[i] and the
    // carousel's index fits both.
    ArrayUtil::Shuffle(_data);
    for (const ResponseGeneration& generation : _data) {
        TutorialModifierItem* item =
            engine::Instantiate(*_modifierItemTemplate, _itemsContent->transform());
        // The template is kept inactive, so its copy has to be switched on.
        item->gameObject()->SetActive(true);
        item->Load(UiFactory.get(), &generation);
        _items.emplace_back(item);
    }
}

// An index outside the row, or an item that is gone, leaves the previous selection and its texts
// as they were.
void Tutorial2Screen::OnItemCentered(engine::RectTransform*, int index) {
    const int count = static_cast<int>(_items.size());
    if (index < 0 || index >= count || !_items[index]) return;
    _selectedItem = _items[index];
    const ModifierLibItem* modifier = _selectedItem->LibItem();
    _descriptionModifier->SetText(modifier != nullptr ? modifier->description : "");
    ResizeItems(index);
    ShowArrows(index, count);
    _selectBtn->SetNormalState();
}

// Sets every item anew on each call, so exactly one is in the main state whichever item was
// centred before.
void Tutorial2Screen::ResizeItems(int index) {
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        TutorialModifierItem* item = _items[i].get();
        if (item == nullptr) continue;
        if (i == index) {
            item->SetMainState();
        } else {
            item->SetMinorState();
        }
    }
}

// _choosing blocks a second click and stays set until the next Load. The item's data goes to the
// coroutine by value, so it survives the destruction of the view.
void Tutorial2Screen::OnSelectBtnClick() {
    TutorialModifierItem* selected = _selectedItem.get();
    if (selected == nullptr || _choosing) return;
    _choosing = true;
    FreezeForSelect();
    SelectAsync(selected->Data()).Forget();
    // The modifier is logged only if the player has scrolled; a choice of the item shown first is
    // logged with 0.
    if (_isScroll) {
        LogSubTutorial(SubTutorialType::select_mod_after_scroll, ModifierOf(selected));
    } else {
        LogSubTutorial(SubTutorialType::select_mod_wo_scroll, 0);
    }
}

void Tutorial2Screen::LogScroll(int index) {
    const int count = static_cast<int>(_items.size());
    LogSubTutorial(SubTutorialType::scroll_mod,
                   ModifierOf(index >= 0 && index < count ? _items[index].get() : nullptr));
}

// Reduces a generation to one number for analytics: modifiers 7 and 9 give 7, while no item, no
// list or an empty list gives 0.
std::int32_t Tutorial2Screen::ModifierOf(const TutorialModifierItem* item) {
    if (item == nullptr) return 0;
    const auto& modifiers = item->Data().modifiers;
    return modifiers && !modifiers->empty() ? modifiers->front() : 0;
}

// The tutorial pointer is copied to a local before the first wait, because members must not be
// read after a wait until self has been checked.
tasks::Task<void> Tutorial2Screen::SelectAsync(ResponseGeneration generation) {
    const engine::Ref<Tutorial2Screen> self(this);
    DetachListeners();
    IFirstChoiceTutorial* tutorial = _tutorialController;
    // Stored before the banner, so the choice is kept even if the page is destroyed during the
    // wait and the step is not completed here.
    if (tutorial != nullptr) tutorial->SetGeneration(generation);
    co_await ShowGoodChoice();
    co_await tasks::Delay(kSelectDelayMs);
    if (self.get() == nullptr || tutorial == nullptr) co_return;
    // The duration runs from the end of the wait, not from the click: at server time 1000 with a
    // duration of 60 the stamp is 1060. It is set before CompleteStep, so it is already there when
    // the step ends.
    tutorial->SetCompleteStamp(Now() + ModificationDuration());
    tutorial->CompleteStep(Step, false);
}

void Tutorial2Screen::Bind(engine::Binder& binder) {
    TutorialChoiceScreen::Bind(binder);
    binder.Reference("_modifierItemTemplate", _modifierItemTemplate);
    binder.Reference("_description", _description);
    binder.Reference("_descriptionModifier", _descriptionModifier);
    binder.Reference("_image", _image);
    binder.Reference("_characterLoader", _characterLoader);
    engine::BindFields::OptionalReference(binder, "_age", _age);
}

}  // namespace kestrune::ui
