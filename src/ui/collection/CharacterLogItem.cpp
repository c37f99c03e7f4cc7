/*
 * Shows one earlier generation of a card as a log entry that switches between a large form with
 * buttons and a small form without them. Load must come first, because SetMainState looks the card
 * up with the controller and card id stored there. Both state methods animate the same rectangle
 * through one shared tween, which is killed before a new one starts and when the object is
 * destroyed.
 */
#include "ui/collection/CharacterLogItem.h"

#include "content/cache/CacheContainer.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "player/CharactersController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ParallaxImage.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Growing and shrinking take the same half second, so two entries that change places at the same
// moment finish together.
constexpr float kResizeDuration = 0.5f;

}  // namespace

void CharacterLogItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLogItem>("CharacterLogItem");
}

void CharacterLogItem::Load(CharactersController* charactersController,
                            const ResponseGeneration& data, Action onRevertBtnClick,
                            Action onLookBtnClick) {
    _charactersController = charactersController;
    _data = data;
    _onRevertBtnClick = std::move(onRevertBtnClick);
    _onLookBtnClick = std::move(onLookBtnClick);
    // An entry can be loaded again with other data. Without removing the earlier listeners first,
    // one tap would then run the callback twice.
    _revertBtn->RemoveListener(_revertHandle);
    _lookBtn->RemoveListener(_lookHandle);
    // The listener reads the member at the time of the tap, and an empty callback makes the tap do
    // nothing.
    _revertHandle = _revertBtn->AddListener([this] {
        if (_onRevertBtnClick) _onRevertBtnClick();
    });
    _lookHandle = _lookBtn->AddListener([this] {
        if (_onLookBtnClick) _onLookBtnClick();
    });

    // The spinner starts before the picture is requested. In the opposite order, a picture that
    // finished at once would stop it first, and Play would then leave it turning over a loaded
    // image.
    _characterLoader->Abort();
    _characterLoader->Play();
    // The completion callback holds a Ref to the spinner and not this, so a picture that arrives
    // after the entry was destroyed finds null and does nothing.
    const engine::Ref<CharacterLoader> spinner = _characterLoader;
    _image->Load(_data.image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat,
                 [spinner] {
                     if (CharacterLoader* live = spinner.get()) live->Stop();
                 });

    const CharactersData::Character* card = _charactersController != nullptr
                                                ? _charactersController->GetCharacter(_data.cardId)
                                                : nullptr;
    // The age is the live card's at the time of loading, not part of the generation's data. A card
    // that cannot be found is shown with age 0.
    _age->SetText(CardWindowPicture::AgeText(card != nullptr ? card->Age : 0));
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) _revertBtn->SetText(locale->screen.characterLog.item.revertBtn);
}

ParallaxImage* CharacterLogItem::Image() const { return _image.get(); }

void CharacterLogItem::SetMainState(bool showRevert) {
    // A tween still running towards the small size would go on writing the same rectangle and
    // fight the new one.
    KillTween();
    _tween = Dbg::DOSizeDeltaDbg(_rectTransform.get(), "CharacterLogItem :: SetMainState",
                                 _mainItemSize, kResizeDuration);
    _lookBtn->gameObject()->SetActive(true);
    _revertBtn->gameObject()->SetActive(showRevert);
    if (!showRevert) return;
    const CharactersData::Character* card = _charactersController != nullptr
                                                ? _charactersController->GetCharacter(_data.cardId)
                                                : nullptr;
    if (card == nullptr) {
        VH_LOG_WARNING("Cant Find character by cardId = " + _data.cardId);
        return;
    }
    // Reverting is blocked during a battle: with showRevert true and the card in Battle, the
    // button is visible but disabled. The state is read only here, so a battle that ends later
    // does not enable the button until this method runs again.
    if (card->State == ECharState::Battle) {
        _revertBtn->SetDisableState(true);
    } else {
        // Needed because an earlier call may have left the button disabled.
        _revertBtn->SetNormalState();
    }
}

void CharacterLogItem::SetMinorState() {
    KillTween();
    _tween = Dbg::DOSizeDeltaDbg(_rectTransform.get(), "CharacterLogItem :: SetMinorState",
                                 _minorItemSize, kResizeDuration);
    // The buttons vanish at once, while the size takes the full duration to shrink.
    _lookBtn->gameObject()->SetActive(false);
    _revertBtn->gameObject()->SetActive(false);
}

void CharacterLogItem::KillTween() {
    // Does nothing when no tween was started. Dropping the pointer as well keeps a finished or
    // killed tween from being killed again.
    if (_tween) _tween->Kill();
    _tween.reset();
}

// The tween writes to this entry's rectangle, so it must not outlive the entry.
void CharacterLogItem::OnDestroy() { KillTween(); }

void CharacterLogItem::Bind(engine::Binder& binder) {
    binder.Reference("_rectTransform", _rectTransform);
    // Both target sizes come from the template as plain values, so the layout can be tuned there
    // without touching the code.
    binder.Field("_mainItemSize", _mainItemSize);
    binder.Field("_minorItemSize", _minorItemSize);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_revertBtn", _revertBtn);
    binder.Reference("_image", _image);
    binder.Reference("_age", _age);
    binder.Reference("_characterLoader", _characterLoader);
}

}  // namespace kestrune::ui
