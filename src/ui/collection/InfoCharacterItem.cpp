/*
 * Shows one character card with its level, XP, rarity, picture, age and state, plus a countdown
 * when the card is burning. Init supplies the controller, the mode and the callbacks and has to
 * run before Load, which fills the item and arms the per-frame Update. Update looks the live card
 * up again through Data() and rewrites the timers, while UpdateState chooses the shade and the
 * status label. SetMainState and SetMinorState resize and fade the item, and Unload and Clear
 * disarm Update.
 */
#include "ui/collection/InfoCharacterItem.h"

#include "content/cache/CacheContainer.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/framework/ParallaxImage.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;
using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Seconds for the size tweens; the `time` argument of SetMainState and SetMinorState affects the
// fade only.
constexpr float kSizeDuration = 0.3f;

// Null while the library or its locale is absent, so callers fall back to empty text.
const LocaleLibData* Texts() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// Seconds that the timeout checks in Update multiply; 10 applies when the control data is not
// there, giving limits of 50 and 20 seconds.
std::int32_t AutoSyncTime() {
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    return client != nullptr ? client->autoSyncTime : 10;
}

}  // namespace

void InfoCharacterItem::RegisterComponent() {
    engine::ComponentRegistry::Register<InfoCharacterItem>("InfoCharacterItem");
}

// Load reads the mode and the controller set here: with an old `_isBurn` it would look the card up
// in the wrong list and apply the wrong material. The spinner is aborted so that nothing from an
// earlier use keeps turning.
void InfoCharacterItem::Init(CharactersController* charactersController, bool isBurn, bool isAdmin,
                             Action onLookBtnClick, Action onHackExpBtnClick,
                             Action onBurnTimerFinished) {
    _charactersController = charactersController;
    _isBurn = isBurn;
    _isAdmin = isAdmin;
    _onLookBtnClick = std::move(onLookBtnClick);
    _onHackExpBtnClick = std::move(onHackExpBtnClick);
    _onBurnTimerFinished = std::move(onBurnTimerFinished);
    _characterLoader->Abort();
    _hackExpButton->gameObject()->SetActive(_isAdmin);
}

// Looks the card up by id on each call instead of keeping a pointer, so a change in the
// controller's data shows at once. Null before Init or Load, and callers have to expect null later
// too, as a burning card can leave its list while it is displayed.
CharactersData::Character* InfoCharacterItem::Data() const {
    if (_charactersController == nullptr || _characterId.empty()) return nullptr;
    return _isBurn ? _charactersController->GetBurnCharacter(_characterId)
                   : _charactersController->GetCharacter(_characterId);
}

ParallaxImage* InfoCharacterItem::CharacterImage() const { return _characterImage.get(); }

// Measured on the root rectangle, not on `_rectTransform`, which is the one the size tweens
// animate.
float InfoCharacterItem::Width() const { return _rootRectTransform->rect().width; }

// Fills everything that stays fixed while the card is shown, then arms Update. The values come
// from the passed card, whereas UpdateState reads the controller's card, so `_characterId` must be
// set before it is called.
void InfoCharacterItem::Load(const CharactersData::Character& character) {
    _characterId = character.Id;
    _loadedData = character;
    if (_charactersController != nullptr) {
        _charactersController->GetLocalCharacter(character.Id, true);
    }

    CharacterLibrary* characters = CharacterLibrary::Instance();
    const CharacterLibItem* libItem =
        characters != nullptr ? characters->GetItem(character.LibId) : nullptr;
    // A card the library does not know is drawn as Common.
    const ECharacterRarityType rarity =
        libItem != nullptr ? libItem->Rarity() : ECharacterRarityType::Common;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    // Kept as a member because its duration is also the full length of the burn countdown below.
    _charRarityLibItem = rarities != nullptr ? rarities->GetItemByType(rarity) : nullptr;
    if (_charRarityLibItem != nullptr) _rarity->SetRarity(*_charRarityLibItem);
    _level->SetLevel(character.Level);
    _level->SetRarity(rarity);

    CharLevelLibrary* levels = CharLevelLibrary::Instance();
    // Null means there is no further level to reach; a negative level is treated the same way and
    // is not passed to the library.
    const CharLevelLibItem* next =
        levels != nullptr && character.Level >= 0 ? levels->GetNext(character.Level) : nullptr;
    const LocaleLibData* texts = Texts();
    if (next != nullptr) {
        _xpProgressbar->SetText(fmt::format("{}/{}", character.Xp, next->xp));
    } else {
        _xpProgressbar->SetText(texts != nullptr ? texts->screen.collection.item.maxLevel : "");
    }
    // With 30 XP and a next level at 120, the text is "30/120" and the bar gets 0.25. Without a
    // next level, or with one that asks 0 XP, the divisor is 1, which avoids a division by zero.
    const float max = next != nullptr && next->xp != 0 ? static_cast<float>(next->xp) : 1.0f;
    _xpProgressbar->SetValue(static_cast<float>(character.Xp) / max, true);
    _xpProgressbar->SetRarity(rarity);

    // Started before the picture is requested, so that a callback that comes at once still finds a
    // running spinner to stop.
    _characterLoader->Play();
    const engine::Ref<CharacterLoader> spinner = _characterLoader;
    const std::string image = character.CurrentGeneration ? character.CurrentGeneration->Image : "";
    // The callback captures the spinner reference rather than `this`, and tests it, since the
    // picture may arrive after the spinner is gone.
    _characterImage->Load(image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat,
                          [spinner] {
                              if (CharacterLoader* live = spinner.get()) live->Stop();
                          });

    UpdateState();
    SetBurn(_isBurn);
    _needUpdated = true;
    // Set after UpdateState, which may have just cleared it: the flag makes Update refresh the
    // state once the card is in Collection.
    _needUpdateState = true;
    _burnDuration = _charRarityLibItem != nullptr ? _charRarityLibItem->duration : 0;
    // Remembered so that UpdateBurn can still compare the end time when the card can no longer be
    // found; 0 when the card is not burning.
    _burnCompleteStamp = character.State == ECharState::Temp ? character.StateCompleteStamp : 0;
    _age->SetText(fmt::format("{} {}", texts != nullptr ? texts->shared.age : "", character.Age));
}

// Stops the per-frame work before releasing the picture and the spinner. The id stays, so Data()
// can still find the card until the next Load.
void InfoCharacterItem::Unload() {
    _needUpdated = false;
    _characterImage->Dispose();
    _characterLoader->Dispose();
}

void InfoCharacterItem::Clear() {
    _needUpdated = false;
    _characterImage->Dispose();
    _characterLoader->Dispose();
}

// Switches only the look: the lookup in Data() follows `_isBurn` from Init, not this argument.
// Masking is turned off together with the dissolve material and comes back with the default one.
void InfoCharacterItem::SetBurn(bool isBurn) {
    if (isBurn) {
        if (_dissolveMaterial) _characterImage->SetMaterial(_dissolveMaterial);
        const LocaleLibData* texts = Texts();
        _burnStatusText->SetText(texts != nullptr ? texts->screen.collection.item.status.burn : "");
    } else {
        _characterImage->SetDefaultMaterial();
    }
    _characterImage->SetMaskable(!isBurn);
    _burnContent->SetActive(isBurn);
}

// The enum value is the index into the bound sprites; a state without a sprite leaves the current
// one in place.
void InfoCharacterItem::SetFade(FadeState state) {
    const auto index = static_cast<std::size_t>(state);
    if (index < _fadeState.size()) _fade->SetSprite(_fadeState[index]);
}

// Picks the first match in order: a running modification hides a pending NeedApplyUp, which in
// turn hides recovery and battle. Only the plain case clears `_needUpdateState`, so a busy card
// keeps it set and Update calls back here when the card returns to Collection. While NeedApplyUp
// is set on a Collection card, that repeats every frame until it is cleared.
void InfoCharacterItem::UpdateState() {
    const CharactersData::Character* card = Data();
    if (card == nullptr) return;
    const CharactersLocalData::Character* local =
        _charactersController != nullptr ? _charactersController->GetLocalCharacter(card->Id, true)
                                         : nullptr;
    const LocaleLibData* texts = Texts();
    // Stands in for missing texts; it has to live as long as `status`, which may refer to it.
    const LocaleLibData::Screens::Collection::Item::Status empty;
    const auto& status = texts != nullptr ? texts->screen.collection.item.status : empty;
    // A null text hides the label altogether. The timer is only switched on or off here, its text
    // is written by Update.
    const auto show = [this](FadeState fade, const std::string* text, bool timer) {
        SetFade(fade);
        _status->gameObject()->SetActive(text != nullptr);
        if (text != nullptr) _status->SetText(*text);
        _timer->gameObject()->SetActive(timer);
    };

    if (card->State == ECharState::Modification) {
        show(FadeState::Upgrade, &status.evolving, true);
    } else if (local != nullptr && local->NeedApplyUp) {
        show(FadeState::Upgrade, nullptr, false);
    } else if (card->State == ECharState::Recovery) {
        show(FadeState::Empty, &status.resting, true);
    } else if (card->State != ECharState::Battle) {
        show(FadeState::Empty, nullptr, false);
        // Rearms the timeout errors of Update, which log once and then stay silent until the card
        // has been through this branch.
        _needLogTimeoutError = true;
        _needUpdateState = false;
    } else if (local == nullptr || local->BattleSearchStartTime <= 0) {
        show(FadeState::InBattle, &status.combat, true);
    } else {
        show(FadeState::BattleSearch, &status.search, true);
    }
}

// Negative values show as zero, which matters for a battle whose end time has passed but whose
// state has not changed yet.
std::string InfoCharacterItem::MinutesSeconds(std::int32_t seconds) {
    return TimeUtil::SecondsToTime(std::max(seconds, 0), false, false, true, true);
}

// Advances the burn countdown and reports its end. A card still in Temp refreshes the stored end
// time; one that is missing or in another state counts as burned only if that time has been
// reached.
void InfoCharacterItem::UpdateBurn() {
    const CharactersData::Character* card = Data();
    if (card != nullptr && card->State == ECharState::Temp) {
        _burnCompleteStamp = card->StateCompleteStamp;
    } else if (_burnCompleteStamp > TimeUtil::GetCachedServerTimeWithoutHackTime()) {
        // Gone from the burning cards before its time: destroyed or saved, not burned.
        _needUpdated = false;
        return;
    }
    // A missing card whose time is up has 0 left, so the bar fills and the callback below fires.
    const std::int32_t remaining = card != nullptr ? card->GetBurnRemainingTime() : 0;
    if (_burnDuration != 0) {
        // The bar fills as time runs out: with a duration of 3600 and 900 left it gets 2700 / 3600
        // = 0.75. A duration of 0 leaves the bar as it is.
        _burnProgress->SetValue(static_cast<float>(_burnDuration - remaining) /
                                static_cast<float>(_burnDuration));
    }
    _burnProgressText->SetText(
        TimeUtil::SecondsToTime(std::max(remaining, 0), false, true, true, true));
    if (remaining <= 0) {
        if (_onBurnTimerFinished) _onBurnTimerFinished();
        _needUpdated = false;
    }
}

// Runs each frame but does nothing until Load arms it. If UpdateBurn disarms it, the rest of this
// frame still runs, and the lookup below covers a card that has disappeared.
void InfoCharacterItem::Update() {
    if (!_needUpdated) return;
    if (_isBurn) UpdateBurn();
    const CharactersData::Character* card = Data();
    if (card == nullptr) return;
    const CharactersLocalData::Character* local =
        _charactersController != nullptr ? _charactersController->GetLocalCharacter(card->Id, true)
                                         : nullptr;
    const std::int32_t searchStart = local != nullptr ? local->BattleSearchStartTime : 0;
    const std::int32_t autoSyncTime = AutoSyncTime();

    if (card->State == ECharState::Modification) {
        _timer->SetText(MinutesSeconds(card->GetModifyRemainingTime()));
    }
    // A search counts up from its start, unlike the other timers, which count down. With a sync
    // time of 10, the error is logged once after more than 50 seconds.
    if (card->State == ECharState::Battle && searchStart > 0) {
        const std::int32_t now = TimeUtil::GetCachedServerTime();
        const std::int32_t elapsed = now - searchStart;
        if (_needLogTimeoutError && elapsed > 5 * autoSyncTime) {
            _needLogTimeoutError = false;
            Debug::LogError(
                fmt::format("Не находит противника для боя {0} с картой {1}. Время ожидания: {2}",
                            card->BattleId, card->Id, 5 * autoSyncTime));
        }
        _timer->SetText(MinutesSeconds(elapsed));
    }
    if (card->State == ECharState::Battle && searchStart == 0) {
        const std::int32_t remaining = card->GetBattleRemainingTime();
        const std::int32_t now = TimeUtil::GetCachedServerTime();
        const GameRequestController* requests = GameRequestController::Instance();
        const std::int32_t lastSync = requests != nullptr ? requests->LastSyncResponseTime() : 0;
        // Logs only if the battle ended over two sync periods ago and a sync response came within
        // the last two, so a lost connection is not reported as a missing event. Without a request
        // controller `lastSync` is 0, the gap is huge and nothing is logged.
        if (_needLogTimeoutError && remaining < -2 * autoSyncTime &&
            now - lastSync < 2 * autoSyncTime) {
            _needLogTimeoutError = false;
            Debug::LogError(fmt::format(
                "Не приходит ивент завершения боя для карты {0}. Бой {1}. Время окончания боя: "
                "{2}. Текущее время: {3}",
                card->Id, card->BattleId, card->StateCompleteStamp, now));
        }
        _timer->SetText(MinutesSeconds(remaining));
    }
    if (card->State == ECharState::Recovery) {
        _timer->SetText(MinutesSeconds(card->GetRecoveryRemainingTime()));
    }
    if (_needUpdateState && card->State == ECharState::Collection) UpdateState();
}

void InfoCharacterItem::CheckBurnFinishTimer(float progress) {
    if (progress > 0.0f) return;
    if (_onBurnTimerFinished) _onBurnTimerFinished();
    _needUpdated = false;
}

// Grows the item to its main size and fades its group in. The previous size tween is killed first,
// otherwise two tweens would pull the same rectangle towards different sizes.
void InfoCharacterItem::SetMainState(float time) {
    if (_tween) _tween->Kill();
    _tween = Dbg::DOSizeDeltaDbg(_rectTransform.get(), "InfoCharacterItem :: SetMainState",
                                 _mainItemSize, kSizeDuration);
    FadeIn(time);
    _hackExpButton->gameObject()->SetActive(_isAdmin);
}

// Counterpart of SetMainState; the hack button is hidden here even for an admin and comes back
// only with the main state.
void InfoCharacterItem::SetMinorState(float time) {
    if (_tween) _tween->Kill();
    _tween = Dbg::DOSizeDeltaDbg(_rectTransform.get(), "InfoCharacterItem :: SetMinorState",
                                 _minorItemSize, kSizeDuration);
    FadeOut(time);
    _hackExpButton->gameObject()->SetActive(false);
}

// Lasts twice `time`: 0.15 ends together with the 0.3 second resize, 0.3 ends 0.3 seconds after
// it. FadeIn and FadeOut share one tween, so the latest call wins.
void InfoCharacterItem::FadeIn(float time) {
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween = Dbg::DOFadeDbg(_fadeGroup.get(), "InfoCharacterItem :: FadeIn", 1.0f, 2.0f * time);
}

void InfoCharacterItem::FadeOut(float time) {
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween =
        Dbg::DOFadeDbg(_fadeGroup.get(), "InfoCharacterItem :: FadeOut", 0.0f, 2.0f * time);
}

// Kills before resetting, because dropping the handle is not what stops a tween; both work on raw
// pointers to parts of this item.
void InfoCharacterItem::KillTweens() {
    if (_tween) _tween->Kill();
    if (_fadeTween) _fadeTween->Kill();
    _tween.reset();
    _fadeTween.reset();
}

// The handles are kept for OnDisable, so that disabling and enabling again does not leave two
// listeners on a button. The callbacks are read at click time, so a later Init replaces them
// without registering again.
void InfoCharacterItem::OnEnable() {
    _lookHandle = _lookBtn->AddListener([this] {
        if (_onLookBtnClick) _onLookBtnClick();
    });
    _hackHandle = _hackExpButton->AddListener([this] {
        if (_onHackExpBtnClick) _onHackExpBtnClick();
    });
}

// The buttons are tested because they may already be gone when the item is disabled during
// teardown.
void InfoCharacterItem::OnDisable() {
    if (_lookBtn) _lookBtn->RemoveListener(_lookHandle);
    if (_hackExpButton) _hackExpButton->RemoveListener(_hackHandle);
}

void InfoCharacterItem::OnDestroy() { KillTweens(); }

void InfoCharacterItem::Bind(engine::Binder& binder) {
    binder.Reference("_rectTransform", _rectTransform);
    binder.Reference("_rootRectTransform", _rootRectTransform);
    binder.Field("_mainItemSize", _mainItemSize);
    binder.Field("_minorItemSize", _minorItemSize);
    binder.Reference("_level", _level);
    binder.Reference("_xpProgressbar", _xpProgressbar);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_burnContent", _burnContent);
    binder.Reference("_burnProgress", _burnProgress);
    binder.Reference("_burnProgressText", _burnProgressText);
    binder.Reference("_burnStatusText", _burnStatusText);
    binder.Reference("_hackExpButton", _hackExpButton);
    binder.Asset("_dissolveMaterial", _dissolveMaterial);
    binder.Reference("_fadeGroup", _fadeGroup);
    binder.Reference("_timer", _timer);
    binder.Reference("_status", _status);
    binder.Reference("_fade", _fade);
    // The order of these sprites must follow the FadeState values, since SetFade uses the enum as
    // the index.
    binder.Assets("_fadeState", _fadeState);
    binder.Reference("_age", _age);
    binder.Reference("_characterLoader", _characterLoader);
}

}  // namespace kestrune::ui
