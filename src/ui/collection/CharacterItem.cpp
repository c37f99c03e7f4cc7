/*
 * Draws one card of the collection and keeps it in step with the card's state. Init supplies the
 * controller, card id and callbacks; after that the card is looked up by id at each use, so the
 * view holds no card pointer between calls. UpdateState picks the look for the card's state, and
 * _currentStateCharacterItem lets the entry methods skip a look that is already on. Update
 * refreshes the timer text separately and logs when an expected server event is long overdue. A
 * tap goes out through the callbacks, and the extra button panel fades in and out under two flags
 * that change when a fade ends.
 */
#include "ui/collection/CharacterItem.h"

#include "content/cache/CacheContainer.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "player/CharactersController.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "ui/bubbles/WhiningBubble.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/widgets/ImageDOCrossfade.h"
#include "ui/widgets/LightAnimation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Length in seconds of the panel's fade, the same for showing and hiding.
constexpr float kPanelFade = 0.2f;
constexpr const char* kNewText = "NEW";

const LocaleLibData* Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

const ControlClient* Client() {
    const ControlLibrary* library = ControlLibrary::Instance();
    return library != nullptr ? library->Client() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a component and switches its whole game object. As with the overload above, an empty
// reference is skipped, so callers need not test for parts a template lacks.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// Takes the pointer by reference and empties it, so a second call finds nothing to kill and the
// field does not keep a dead tween alive.
void KillTween(std::shared_ptr<tween::Tween>& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}

}  // namespace

void CharacterItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterItem>("CharacterItem");
}

// Must run before the other methods are of use: until then Character finds no card and the
// callbacks are empty. The controller is kept as a plain pointer, so it has to outlive this item.
// The timer, status, upgrade button and panel start hidden, and a later UpdateState brings back
// what the card's state needs.
void CharacterItem::Init(CharactersController& characters, const std::string& characterId,
                         Callbacks callbacks) {
    _characters = &characters;
    _id = characterId;
    _callbacks = std::move(callbacks);
    if (const LocaleLibData* locale = Locale()) {
        const auto& item = locale->screen.collection.item;
        _upgradeBtn->SetText(item.upgradeBtn);
        _infoCharBtn->SetText(item.infoBtn);
        _arenaBtn->SetText(item.arenaBtn);
        _watchBtn->SetText(item.watchBtn);
        _mutationBtn->SetText(item.mutationBtn);
    }
    SetActive(_upgradeBtn, false);
    SetActive(_timer, false);
    SetActive(_status, false);
    _characterLoader->Abort();
    _lightAnimationUpgrade->Init();
    SetActive(_additionalContent, false);
    _isShownAdditionalPanel = false;
    _isReadyAdditionalPanelForInteraction = false;
}

// Returns null before Init and when the controller has no such card, and callers check for it. The
// result should not be kept across calls that may change the collection; UpdateState fetches it
// again for that reason.
CharacterItem::Card* CharacterItem::Character() const {
    return _characters != nullptr ? _characters->GetCharacter(_id) : nullptr;
}

CharacterItem::LocalCard* CharacterItem::LocalCharacter() const {
    return _characters != nullptr ? _characters->GetLocalCharacter(_id, false) : nullptr;
}

// Order matters here. The plain border and the XP bar are set first, so that the level-up and
// new-card looks can write over them. Then modification is tested, then a finished modification
// waiting to be applied, and then the remaining states. The first two leave early, so later
// branches never see such a card.
void CharacterItem::UpdateState(bool animate) {
    Card* card = Character();
    if (card == nullptr) return;
    LocalCard* local = LocalCharacter();

    SetActive(_usualBorder, true);
    SetActive(_newBorder, false);
    UpdateXp(animate);
    // Replaces the XP numbers just written by UpdateXp with a full bar and the level-up text. The
    // flag stays set here, so the look returns on each update until OnItemClick clears it.
    if (card->IsLevelUp) {
        _xpProgressbar->SetValue(1.0f, animate);
        if (const LocaleLibData* locale = Locale())
            _xpProgressbar->SetText(locale->screen.collection.item.levelUp);
        _level->AnimateNewLevel(animate);
    }

    // The card's own state comes before the local NeedApplyUp flag, so a card still being modified
    // shows as evolving even when that flag is set.
    if (card->State == ECharState::Modification) {
        SetInModify();
        if (local != nullptr && local->NeedUpdate) {
            // Cleared before loading, so one request reloads the portrait once and not on every
            // later update.
            local->NeedUpdate = false;
            LoadImage();
        }
        return;
    }
    // Returns without touching NeedUpdate, because SetEndModify loads the portrait itself on
    // entry.
    if (local != nullptr && local->NeedApplyUp) {
        SetEndModify(animate);
        return;
    }
    if (local != nullptr && local->NeedUpdate) {
        local->NeedUpdate = false;
        LoadImage();
    }

    if (card->State == ECharState::Recovery) {
        SetInRecovery();
    } else if (card->State == ECharState::Battle) {
        // A battle splits in two by the local search start time. A positive value means an
        // opponent is still being sought; zero, a negative value or no local record counts as a
        // fight under way.
        if (local == nullptr || local->BattleSearchStartTime <= 0) {
            SetInBattle(animate);
        } else {
            SetInBattleSearch();
        }
    } else {
        SetInFree();
        // The entry may have looked the card up again; take it anew.
        card = Character();
        // Comes after SetInFree, because that entry puts the empty fade sprite on and ShowNewCard
        // has to replace it.
        if (card != nullptr && card->IsNew) ShowNewCard();
    }
}

void CharacterItem::HideUpgrade() {
    SetActive(_upgradeBtn, false);
    _lightAnimationUpgrade->Hide();
}

// Switches the timer on together with the status text. The time itself is written by UpdateTimers
// on the next Update.
void CharacterItem::SetStatus(const std::string& text) {
    SetActive(_status, true);
    _status->SetText(text);
    SetActive(_timer, true);
}

void CharacterItem::SetInModify() {
    // Entering twice is skipped, so repeated updates in the same state do not reset the sprite and
    // texts. The other state entries use the same test.
    if (_currentStateCharacterItem == ECharacterItemState::InModify) return;
    _currentStateCharacterItem = ECharacterItemState::InModify;
    HideUpgrade();
    _fade->SetSprite(_fadeStateUpgrade);
    const LocaleLibData* locale = Locale();
    SetStatus(locale != nullptr ? locale->screen.collection.item.status.evolving : "");
}

// The look of a modification that is over but not yet applied: status and timer give way to the
// upgrade button and its light. The portrait and XP are refreshed here because UpdateState returns
// right after this call.
void CharacterItem::SetEndModify(bool animate) {
    if (_currentStateCharacterItem == ECharacterItemState::EndModify) return;
    _currentStateCharacterItem = ECharacterItemState::EndModify;
    _fade->SetSprite(_fadeStateUpgrade);
    SetActive(_status, false);
    SetActive(_timer, false);
    SetActive(_upgradeBtn, true);
    _lightAnimationUpgrade->Show();
    UpdateXp(animate);
    LoadImage();
}

void CharacterItem::SetInBattleSearch() {
    if (_currentStateCharacterItem == ECharacterItemState::InBattleSearch) return;
    _currentStateCharacterItem = ECharacterItemState::InBattleSearch;
    HideUpgrade();
    _fade->SetSprite(_fadeStateBattleSearch);
    const LocaleLibData* locale = Locale();
    SetStatus(locale != nullptr ? locale->screen.collection.item.status.search : "");
}

// Without animation the fade sprite is swapped at once. With it, the texts start transparent and
// small, then fade in and pop while the sprites crossfade.
void CharacterItem::SetInBattle(bool animate) {
    if (_currentStateCharacterItem == ECharacterItemState::InBattle) return;
    _currentStateCharacterItem = ECharacterItemState::InBattle;
    HideUpgrade();
    const LocaleLibData* locale = Locale();
    SetStatus(locale != nullptr ? locale->screen.collection.item.status.combat : "");
    if (!animate) {
        _fade->SetSprite(_fadeStateInBattle);
        return;
    }

    engine::Text* status = _status.get();
    engine::Text* timer = _timer.get();
    // Starting values for the tweens below, which give just their end values. Without this, texts
    // already opaque and at full size would show no fade or growth.
    for (engine::Text* text : {status, timer}) {
        engine::Color color = text->color();
        color.a = 0.0f;
        text->SetColor(color);
        text->transform()->SetLocalScale(engine::Vector3(0.85f, 0.85f, 0.85f));
    }
    // A sequence left from an earlier entry would go on driving the same texts, so it is stopped
    // before a new one is built.
    KillSequenceSetInBattle();
    auto sequence = tween::Sequence::Create();
    sequence->SetDebugLabel("CharacterItem :: SetInBattle (1)");
    // Times are positions from the start of the sequence. The crossfade runs from 0.1 to 0.85 s
    // and the text fades from 0.1 to 0.75 s. The texts then grow from 0.85 to 1.05 between 0.75
    // and 0.95 s and settle at 1.0 by 1.15 s.
    sequence->Insert(
        0.1f, ImageDOCrossfade::DOCrossfadeImage(_fade.get(), _fadeStateInBattle, 0.75f, nullptr));
    sequence->Insert(0.1f, Dbg::DOFadeDbg(static_cast<engine::Graphic*>(status),
                                          "CharacterItem :: SetInBattle (2)", 1.0f, 0.65f));
    sequence->Insert(0.1f, Dbg::DOFadeDbg(static_cast<engine::Graphic*>(timer),
                                          "CharacterItem :: SetInBattle (3)", 1.0f, 0.65f));
    sequence->Insert(0.75f, Dbg::DOScaleDbg(status->transform(), "CharacterItem :: SetInBattle (4)",
                                            1.05f, 0.2f));
    sequence->Insert(0.75f, Dbg::DOScaleDbg(timer->transform(), "CharacterItem :: SetInBattle (5)",
                                            1.05f, 0.2f));
    sequence->Insert(0.95f, Dbg::DOScaleDbg(status->transform(), "CharacterItem :: SetInBattle (6)",
                                            1.0f, 0.2f));
    sequence->Insert(
        0.95f, Dbg::DOScaleDbg(timer->transform(), "CharacterItem :: SetInBattle (7)", 1.0f, 0.2f));
    _sequenceSetInBattle = sequence;
}

void CharacterItem::SetInRecovery() {
    if (_currentStateCharacterItem == ECharacterItemState::InRecovery) return;
    _currentStateCharacterItem = ECharacterItemState::InRecovery;
    HideUpgrade();
    _fade->SetSprite(_fadeStateEmpty);
    const LocaleLibData* locale = Locale();
    SetStatus(locale != nullptr ? locale->screen.collection.item.status.resting : "");
}

void CharacterItem::SetInFree() {
    // The state is kept only for a card in the collection, so a card in any other state
    // enters again on every update.
    if (_currentStateCharacterItem == ECharacterItemState::InFree) return;
    HideUpgrade();
    _fade->SetSprite(_fadeStateEmpty);
    SetActive(_status, false);
    SetActive(_timer, false);
    // Allows the overdue errors in UpdateTimers again. Each of them clears this flag when it logs,
    // so a card logs at most one until it comes back through here.
    _needLogTimeoutError = true;
    const Card* card = Character();
    if (card != nullptr && card->State == ECharState::Collection)
        _currentStateCharacterItem = ECharacterItemState::InFree;
}

// The new-card look is given once: the flag is cleared at the end, and the next UpdateState puts
// the usual border and the XP numbers back.
void CharacterItem::ShowNewCard() {
    _xpProgressbar->SetValue(1.0f, true);
    _xpProgressbar->SetText(kNewText);
    SetActive(_usualBorder, false);
    SetActive(_newBorder, true);
    _fade->SetSprite(_fadeStateNew);
    if (Card* card = Character()) card->IsNew = false;
}

// Shows progress towards the next level, or a full bar with the max-level text when the library
// gives no next level. A card missing from the character library keeps the zero value of the
// rarity type.
void CharacterItem::UpdateXp(bool animate) {
    const Card* card = Character();
    if (card == nullptr) return;
    ECharacterRarityType rarity{};
    if (CharacterLibrary* library = CharacterLibrary::Instance())
        if (const CharacterLibItem* item = library->GetItem(card->LibId)) rarity = item->Rarity();
    _level->SetLevel(card->Level);
    _level->SetRarity(rarity);
    _xpProgressbar->SetRarity(rarity);

    CharLevelLibrary* levels = CharLevelLibrary::Instance();
    // A negative level is not looked up and ends in the max-level branch below.
    const CharLevelLibItem* next =
        levels != nullptr && card->Level >= 0 ? levels->GetNext(card->Level) : nullptr;
    if (next != nullptr) {
        _xpProgressbar->SetText(fmt::format("{}/{}", card->Xp, next->xp));
        // With 30 XP and a next level at 120 the text is "30/120" and the bar stands at 0.25. A
        // next level that needs 0 XP gives a full bar, which avoids dividing by zero.
        const float value =
            next->xp != 0 ? static_cast<float>(card->Xp) / static_cast<float>(next->xp) : 1.0f;
        _xpProgressbar->SetValue(value, animate);
        return;
    }
    const LocaleLibData* locale = Locale();
    _xpProgressbar->SetText(locale != nullptr ? locale->screen.collection.item.maxLevel : "");
    _xpProgressbar->SetValue(1.0f, animate);
}

void CharacterItem::LoadImage() {
    _characterLoader->Play();
    const Card* card = Character();
    if (card == nullptr || !card->CurrentGeneration) {
        engine::Log::Warning(
            fmt::format("character is null {0}; CurrentGeneration is null == {1}",
                        card == nullptr ? "True" : "False",
                        card == nullptr || !card->CurrentGeneration ? "True" : "False"));
        return;
    }
    // The picture may arrive after this view is gone. The callback therefore holds a reference to
    // the loader alone and tests it before stopping the animation.
    const engine::Ref<CharacterLoader> loader = _characterLoader;
    _image->Load(card->CurrentGeneration->Image, caching::CacheContainer::Player,
                 engine::TextureWrapMode::Repeat, [loader] {
                     if (CharacterLoader* live = loader.get()) live->Stop();
                 });
    // The age text is bound as optional, so templates without it skip this step.
    if (_age) {
        const LocaleLibData* locale = Locale();
        _age->SetText(fmt::format("{} {}", locale != nullptr ? locale->shared.age : "", card->Age));
    }
}

void CharacterItem::Start() {
    // The portrait loads when the view first becomes active.
    LoadImage();
}

void CharacterItem::Update() { UpdateTimers(); }

// Negative times show as zero, so a card whose end event is late stands at zero. UpdateTimers
// passes the raw value and still tests that for its overdue checks: at -7 the text reads zero
// while the test sees -7.
void CharacterItem::ShowTime(std::int32_t seconds) {
    _timer->SetText(
        vornhald::utils::TimeUtil::SecondsToTime(std::max(seconds, 0), false, false, true, true));
}

// Writes the timer for the card's state and watches for server events that do not come. An error
// needs two things: the wait is well past its limit, and a sync response arrived recently, so that
// a lost connection is not reported as a missing event. The limits are multiples of the sync
// interval, taken as 10 when there is no client config.
void CharacterItem::UpdateTimers() {
    const Card* card = Character();
    if (card == nullptr) return;
    const std::int32_t now = TimeUtil::GetCachedServerTime();
    const ControlClient* client = Client();
    const std::int32_t sync = client != nullptr ? client->autoSyncTime : 10;
    const GameRequestController* requests = GameRequestController::Instance();
    const std::int32_t syncAge = now - (requests != nullptr ? requests->LastSyncResponseTime() : 0);

    if (card->State == ECharState::Modification) {
        const std::int32_t remaining = card->GetModifyRemainingTime();
        ShowTime(remaining);
        // With an interval of 10 this logs once the modification is more than 50 seconds overdue
        // and the last sync is less than 50 seconds old.
        if (_needLogTimeoutError && remaining < -5 * sync && syncAge < 5 * sync) {
            _needLogTimeoutError = false;
            engine::Log::Error(fmt::format(
                "Не приходит ивент завершения модификации для карты {0}. Время окончания мутации: "
                "{1}. Текущее время: {2}",
                card->Id, card->StateCompleteStamp, now));
        }
        return;
    }
    if (card->State == ECharState::Battle) {
        const LocalCard* local = LocalCharacter();
        const std::int32_t searchStart = local != nullptr ? local->BattleSearchStartTime : 0;
        // While an opponent is sought the timer counts up from the start of the search; in the
        // other branches it counts down. With an interval of 10 the error comes after more than 50
        // seconds of searching, if the last sync is under 20 seconds old.
        if (searchStart > 0) {
            const std::int32_t elapsed = now - searchStart;
            ShowTime(elapsed);
            if (_needLogTimeoutError && syncAge < 2 * sync && elapsed > 5 * sync) {
                _needLogTimeoutError = false;
                engine::Log::Error(fmt::format(
                    "Не находит противника для боя {0} с картой {1}. Время ожидания: {2}",
                    card->BattleId, card->Id, 5 * sync));
            }
            return;
        }
        const std::int32_t remaining = card->GetBattleRemainingTime();
        ShowTime(remaining);
        // The fight's end has a shorter allowance than a modification: with an interval of 10,
        // more than 20 seconds overdue and a sync under 20 seconds old.
        if (_needLogTimeoutError && remaining < -2 * sync && syncAge < 2 * sync) {
            _needLogTimeoutError = false;
            engine::Log::Error(
                fmt::format("Не приходит ивент завершения боя для карты {0}. Бой {1}. Время "
                            "окончания боя: {2}. Текущее время: {3}",
                            card->Id, card->BattleId, card->StateCompleteStamp, now));
        }
        return;
    }
    // In the states not handled above or here the timer text is left alone.
    if (card->State == ECharState::Recovery) ShowTime(card->GetRecoveryRemainingTime());
}

// Each set of buttons switches all four, on or off, so nothing remains from the set chosen before.
// None leaves the buttons as they are, and a value outside the enum throws.
void CharacterItem::InitStateShowAdditionalPanel(StateShowAdditionalContent state) {
    const auto show = [](const engine::Ref<TextBtn>& button, bool on) { SetActive(button, on); };
    switch (state) {
        case StateShowAdditionalContent::None: return;
        case StateShowAdditionalContent::Info:
            show(_infoCharBtn, true);
            show(_watchBtn, false);
            show(_arenaBtn, false);
            show(_mutationBtn, false);
            return;
        case StateShowAdditionalContent::InfoAndWatch:
            show(_infoCharBtn, true);
            show(_watchBtn, true);
            show(_arenaBtn, false);
            show(_mutationBtn, false);
            return;
        case StateShowAdditionalContent::InfoAndToArenaAndMutation:
            show(_infoCharBtn, true);
            show(_watchBtn, false);
            show(_arenaBtn, true);
            show(_mutationBtn, true);
            return;
    }
    throw std::out_of_range("stateShowAdditionalContent");
}

void CharacterItem::ShowAdditionalPanel() {
    // The flag is set when the fade ends, so a call made during the fade passes this test and
    // starts the fade again from transparent.
    if (_isShownAdditionalPanel) return;
    KillTween(_tweenShowAdditionalPanel);
    _canvasGroupAdditionalContent->SetAlpha(0.0f);
    SetActive(_additionalContent, true);
    const engine::Ref<CharacterItem> self(this);
    _tweenShowAdditionalPanel =
        Dbg::DOFadeDbg(_canvasGroupAdditionalContent.get(), "CharacterItem :: ShowAdditionalPanel",
                       1.0f, kPanelFade);
    // The panel counts as shown and ready when the fade is complete, not when it starts. The item
    // is checked first because the tween may end after the view is gone.
    _tweenShowAdditionalPanel->OnComplete([self] {
        CharacterItem* item = self.get();
        if (item == nullptr) return;
        // The finished tween is dropped and both flags are set before the event is raised, so a
        // listener finds the panel in its final state.
        item->_tweenShowAdditionalPanel = nullptr;
        item->_isShownAdditionalPanel = true;
        item->_isReadyAdditionalPanelForInteraction = true;
        item->ReadyAdditionalPanelForInteractionEvent.Raise();
        item->TryShowWhining();
    });
}

// Fades the panel out and switches its object off at the end. Until then both flags keep their
// values, so the panel still counts as shown for the length of the fade.
void CharacterItem::HideAdditionalPanel() {
    KillTween(_tweenHideAdditionalPanel);
    _canvasGroupAdditionalContent->SetAlpha(1.0f);
    SetActive(_additionalContent, true);
    const engine::Ref<CharacterItem> self(this);
    _tweenHideAdditionalPanel =
        Dbg::DOFadeDbg(_canvasGroupAdditionalContent.get(), "CharacterItem :: HideAdditionalPanel",
                       0.0f, kPanelFade);
    _tweenHideAdditionalPanel->OnComplete([self] {
        CharacterItem* item = self.get();
        if (item == nullptr) return;
        item->_tweenHideAdditionalPanel = nullptr;
        SetActive(item->_additionalContent, false);
        item->_isShownAdditionalPanel = false;
        item->_isReadyAdditionalPanelForInteraction = false;
    });
}

// Closes the panel at once, with no fade. Both tweens are killed first, since one still running
// would go on changing the panel's alpha.
void CharacterItem::ForceHideAdditionalPanel() {
    KillTween(_tweenShowAdditionalPanel);
    KillTween(_tweenHideAdditionalPanel);
    SetActive(_additionalContent, false);
    _isShownAdditionalPanel = false;
    _isReadyAdditionalPanelForInteraction = false;
}

// Decides whether the reminder bubble goes with the panel. It needs a card in the collection with
// a streak of at least firstStreak, and secondStreak picks the stronger set. With limits of 3 and
// 5, a streak of 2 hides it, 4 uses the first messages and 5 the second. When the feature is off
// in the config the reminder is left untouched.
void CharacterItem::TryShowWhining() {
    const ControlClient* client = Client();
    if (client == nullptr || !client->showWhiningBubbles) return;
    const Card* card = Character();
    const auto& streaks = client->battleStreaksBeforeModification;
    const LocaleLibData* locale = Locale();
    if (card != nullptr && streaks && card->State == ECharState::Collection &&
        card->BattleStreak >= streaks->firstStreak) {
        // One side of the choice is a temporary, so the result is a copy that this reference keeps
        // alive to the end of the block. Without a locale it holds empty message lists.
        const auto& messages = locale != nullptr
                                   ? locale->screen.collection.whiningMessage
                                   : LocaleLibData::Screens::Collection::WhiningMessage{};
        _whiningBubble->Load(card->BattleStreak >= streaks->secondStreak
                                 ? messages.secondStreakMessages
                                 : messages.firstStreakMessages);
        SetActive(_whiningReminder, true);
        return;
    }
    SetActive(_whiningReminder, false);
}

void CharacterItem::KillSequenceSetInBattle() {
    if (_sequenceSetInBattle) _sequenceSetInBattle->Kill();
    _sequenceSetInBattle = nullptr;
}

// Stops the running tweens and resets the panel flags. Running it twice does no more than once,
// because the killed tweens' pointers are emptied; the view itself stays in place.
void CharacterItem::Dispose() {
    KillTween(_tweenShowAdditionalPanel);
    KillTween(_tweenHideAdditionalPanel);
    KillSequenceSetInBattle();
    _isShownAdditionalPanel = false;
    _isReadyAdditionalPanelForInteraction = false;
}

// Ends the view for good: its effects are released first and its game object is destroyed last, so
// the item must not be used afterwards.
void CharacterItem::Clear() {
    if (_lightAnimationUpgrade) _lightAnimationUpgrade->Dispose();
    KillSequenceSetInBattle();
    if (_characterLoader) _characterLoader->Dispose();
    SetActive(_additionalContent, false);
    engine::Object::Destroy(gameObject());
}

void CharacterItem::OnDestroy() {
    // Listeners go first, so that no button can call into the item while the rest is being taken
    // down.
    DetachListeners();
    Dispose();
}

void CharacterItem::AttachListeners() {
    // The flag keeps a second call from adding every handler again, which would run each click
    // twice and lose the first handles.
    if (_listening) return;
    _listening = true;
    const engine::Ref<CharacterItem> self(this);
    // Wraps a member function so that a click reaching a destroyed item is ignored.
    const auto on = [self](void (CharacterItem::*handler)()) {
        return [self, handler] {
            if (CharacterItem* item = self.get()) (item->*handler)();
        };
    };
    // Stores which callback to use, not the callback itself. It is read from _callbacks at the
    // click, so a later Init with new callbacks takes effect without attaching again.
    const auto panel = [self](CardAction Callbacks::*action) {
        return [self, action] {
            if (CharacterItem* item = self.get()) item->OnPanelButton(item->_callbacks.*action);
        };
    };
    _buttonHandle = _button->AddListener(on(&CharacterItem::OnItemClick));
    _upgradeHandle = _upgradeBtn->AddListener(on(&CharacterItem::OnUpgradeClick));
    _infoHandle = _infoCharBtn->AddListener(panel(&Callbacks::onInfo));
    _watchHandle = _watchBtn->AddListener(panel(&Callbacks::onWatch));
    _arenaHandle = _arenaBtn->AddListener(panel(&Callbacks::onArena));
    _mutationHandle = _mutationBtn->AddListener(panel(&Callbacks::onMutation));
}

void CharacterItem::DetachListeners() {
    if (!_listening) return;
    _listening = false;
    // Each button is tested because this also runs from OnDestroy, when some of them may already
    // be gone.
    if (_button) _button->RemoveListener(_buttonHandle);
    if (_upgradeBtn) _upgradeBtn->RemoveListener(_upgradeHandle);
    if (_infoCharBtn) _infoCharBtn->RemoveListener(_infoHandle);
    if (_watchBtn) _watchBtn->RemoveListener(_watchHandle);
    if (_arenaBtn) _arenaBtn->RemoveListener(_arenaHandle);
    if (_mutationBtn) _mutationBtn->RemoveListener(_mutationHandle);
}

void CharacterItem::OnItemClick() {
    if (_callbacks.onClick) _callbacks.onClick(*this);
    // Cleared after the callback, so onClick can still see that the card has levelled up. The card
    // is looked up after it too, because the callback may have changed the collection.
    if (Card* card = Character()) card->IsLevelUp = false;
}

void CharacterItem::OnUpgradeClick() {
    // The light goes out on the tap even when no card or callback is found. The button itself
    // stays until the state changes.
    _lightAnimationUpgrade->Hide();
    const Card* card = Character();
    if (card != nullptr && _callbacks.onUpgrade) _callbacks.onUpgrade(*card);
}

void CharacterItem::OnPanelButton(const CardAction& action) {
    // The panel starts closing before the action runs and does so even when the card is missing or
    // no action was supplied.
    HideAdditionalPanel();
    const Card* card = Character();
    if (card != nullptr && action) action(*card);
}

// This and the getters below lend out parts of the view as plain pointers. The view keeps them, so
// callers must not use them after it is destroyed.
engine::RectTransform* CharacterItem::AdditionalContentRect() const {
    return _additionalContentRect.get();
}
engine::Image* CharacterItem::TutorialMaskChar() const { return _tutorialMaskChar.get(); }
engine::Image* CharacterItem::TutorialMaskLevelChar() const { return _tutorialMaskLevelChar.get(); }
engine::Image* CharacterItem::TutorialMaskAdditionalPanel() const {
    return _tutorialMaskAdditionalPanel.get();
}
engine::RectTransform* CharacterItem::TutorialCharAreaTap() const {
    return _tutorialCharAreaTapRect.get();
}
engine::RectTransform* CharacterItem::TutorialArenaAreaTapRect() const {
    return _tutorialArenaAreaTapRect.get();
}
BaseBtn* CharacterItem::GetItemBtn() const { return _button.get(); }
TextBtn* CharacterItem::GetToArenaBtn() const { return _arenaBtn.get(); }
TextBtn* CharacterItem::GetInfoBtn() const { return _infoCharBtn.get(); }
TextBtn* CharacterItem::GetMutationBtn() const { return _mutationBtn.get(); }

// The names are the keys under which the template stores each part, so renaming one here means
// changing the template as well.
void CharacterItem::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_button", _button);
    binder.Reference("_level", _level);
    binder.Reference("_xpProgressbar", _xpProgressbar);
    binder.Reference("_upgradeBtn", _upgradeBtn);
    binder.Reference("_timer", _timer);
    binder.Reference("_status", _status);
    binder.Reference("_fade", _fade);
    binder.Reference("_newBorder", _newBorder);
    binder.Reference("_usualBorder", _usualBorder);
    binder.Asset("_fadeStateNew", _fadeStateNew);
    binder.Asset("_fadeStateEmpty", _fadeStateEmpty);
    binder.Asset("_fadeStateInBattle", _fadeStateInBattle);
    binder.Asset("_fadeStateBattleSearch", _fadeStateBattleSearch);
    binder.Asset("_fadeStateUpgrade", _fadeStateUpgrade);
    // The one part a template may leave out; LoadImage tests it before writing the age.
    engine::BindFields::OptionalReference(binder, "_age", _age);
    binder.Reference("_whiningBubble", _whiningBubble);
    binder.Reference("_whiningReminder", _whiningReminder);
    binder.Reference("_additionalContent", _additionalContent);
    binder.Reference("_additionalContentRect", _additionalContentRect);
    binder.Reference("_canvasGroupAdditionalContent", _canvasGroupAdditionalContent);
    binder.Reference("_mutationBtn", _mutationBtn);
    binder.Reference("_arenaBtn", _arenaBtn);
    binder.Reference("_infoCharBtn", _infoCharBtn);
    binder.Reference("_watchBtn", _watchBtn);
    binder.Field("_oneBtnHeight", _oneBtnHeight);
    binder.Field("_twoBtnHeight", _twoBtnHeight);
    binder.Field("_fullHeight", _fullHeight);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_tutorialMaskChar", _tutorialMaskChar);
    binder.Reference("_tutorialMaskLevelChar", _tutorialMaskLevelChar);
    binder.Reference("_tutorialMaskAdditionalPanel", _tutorialMaskAdditionalPanel);
    binder.Reference("_tutorialCharAreaTapRect", _tutorialCharAreaTapRect);
    binder.Reference("_tutorialArenaAreaTapRect", _tutorialArenaAreaTapRect);
    binder.Reference("_lightAnimationUpgrade", _lightAnimationUpgrade);
}

}  // namespace kestrune::ui
