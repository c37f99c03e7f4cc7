/*
 * Shows one burning card in the collection grid: its picture, labels and burn countdown, the
 * rescue offer once it becomes active, and the animation that burns the cell away. Init stores the
 * card's id and the burn time of its rarity, Start fills the cell, and Update refreshes the
 * countdown and looks for the offer. The card is looked up by id each time it is needed, so it may
 * disappear between calls. Hide and Burn share the kill step, so starting one stops the other.
 * Burn ends by destroying the cell and letting its caller go on.
 */
#include "ui/collection/CharacterBurnItem.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/animation/ParticleSystem.h"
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
#include "platform/tasks/CompletionSource.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "player/CharactersController.h"
#include "player/SaveBurningCardOffersController.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/cards/XpProgressbar.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

const LocaleLibData* Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// Null when the library is not there; callers then go on without the card's rarity.
const CharacterLibItem* LibItemOf(const CharactersData::Character& card) {
    CharacterLibrary* library = CharacterLibrary::Instance();
    return library != nullptr ? library->GetItem(card.LibId) : nullptr;
}

}  // namespace

void CharacterBurnItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterBurnItem>("CharacterBurnItem");
}

void CharacterBurnItem::Init(CharactersController& characters, const std::string& characterId,
                             CardAction onClick,
                             SaveBurningCardOffersController* saveBurningCardOffersController) {
    _characters = &characters;
    _id = characterId;
    _onClick = std::move(onClick);
    _saveBurningCardOffersController = saveBurningCardOffersController;
    // Reset first, so that a cell given another card does not keep the old duration. It stays 0
    // when the card, its library item or its rarity record is missing, and UpdateBurnTimer then
    // shows a full bar.
    _burnDuration = 0;
    if (const Card* card = Character()) {
        const CharacterLibItem* item = LibItemOf(*card);
        CharRarityLibrary* rarities = CharRarityLibrary::Instance();
        if (item != nullptr && rarities != nullptr)
            if (const CharRarityLibItem* rarity = rarities->GetItemByType(item->Rarity()))
                _burnDuration = rarity->duration;
    }
    if (const LocaleLibData* locale = Locale())
        _status->SetText(locale->screen.collection.item.status.burn);
}

// Null before Init and when the controller has no burning card under this id, so each caller tests
// the result. The pointer is fetched afresh and not stored, because the card can leave the
// controller while the cell is still on screen.
CharacterBurnItem::Card* CharacterBurnItem::Character() const {
    return _characters != nullptr ? _characters->GetBurnCharacter(_id) : nullptr;
}

void CharacterBurnItem::Start() {
    Card* card = Character();
    // The plain look is set before the card is tested, so a cell without a card is still left in a
    // defined state.
    _usualBorder->gameObject()->SetActive(true);
    _newBorder->gameObject()->SetActive(false);
    _xpProgressbar->gameObject()->SetActive(false);
    if (card == nullptr) return;

    const CharacterLibItem* item = LibItemOf(*card);
    // Without a library item the enum's zero value stands in as the rarity.
    const ECharacterRarityType rarity = item != nullptr ? item->Rarity() : ECharacterRarityType{};
    _level->SetLevel(card->Level);
    _level->SetRarity(rarity);
    _xpProgressbar->SetRarity(rarity);

    _characterLoader->Play();
    // The picture may arrive after the cell has been destroyed, so the handlers hold their own
    // checked reference to the spinner and do not go through this cell.
    const engine::Ref<CharacterLoader> loader = _characterLoader;
    const auto stop = [loader] {
        if (CharacterLoader* live = loader.get()) live->Stop();
    };
    caching::FileCacheLayer::Create(caching::CacheContainer::Player)
        ->Fetch(card->CurrentGeneration ? card->CurrentGeneration->Image : "")
        .ApplyTo(_image)
        .OnComplete(stop)
        .OnFailed(stop)
        .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
    const LocaleLibData* locale = Locale();
    _age->SetText(fmt::format("{} {}", locale != nullptr ? locale->shared.age : "", card->Age));
    if (CharRarityLibrary* rarities = CharRarityLibrary::Instance())
        if (const CharRarityLibItem* record = rarities->GetItemByType(rarity))
            _rarity->SetRarity(*record);

    // A new card swaps the borders and uses the XP bar as a full-width label.
    if (card->IsNew) {
        _usualBorder->gameObject()->SetActive(false);
        _newBorder->gameObject()->SetActive(true);
        _xpProgressbar->SetText(locale != nullptr ? locale->screen.collection.item.newLabel : "");
        _xpProgressbar->SetValue(1.0f, true);
        _xpProgressbar->gameObject()->SetActive(true);
        // Written to the controller's card, not to a copy, so the next cell started for this card
        // shows the usual border.
        card->IsNew = false;
    }
    // Checked here as well, so an offer that is already active does not wait for the first Update.
    CheckOffer();
}

void CharacterBurnItem::Update() {
    UpdateBurnTimer();
    CheckOffer();
}

// The bar shows the share of the burn time already passed: with a duration of 3600 and 900
// remaining it is (3600 - 900) / 3600 = 0.75.
void CharacterBurnItem::UpdateBurnTimer() {
    const Card* card = Character();
    if (card == nullptr) return;
    const std::int32_t remaining = card->GetBurnRemainingTime();
    // A rarity without a burn time shows the bar full: nothing is left to count.
    const float elapsed = _burnDuration > 0 ? static_cast<float>(_burnDuration - remaining) /
                                                  static_cast<float>(_burnDuration)
                                            : 1.0f;
    _progressbar->SetValue(elapsed);
    // A time below zero is shown as zero, since the card may stay for a while after its time has
    // run out.
    _progressText->SetText(
        vornhald::utils::TimeUtil::SecondsToTime(std::max(remaining, 0), false, true, true, true));
}

// A one-way switch: the first call that finds the offer active changes the look and sets the flag,
// and later calls return at once. That keeps the call from Update cheap. OnClick reads the same
// flag to decide what a tap does.
void CharacterBurnItem::CheckOffer() {
    if (_isSaveBurningCardOfferActive) return;
    const Card* card = Character();
    if (card == nullptr || !card->IsSaveBurningCardOfferActive) return;
    _isSaveBurningCardOfferActive = true;
    _offerBorder->gameObject()->SetActive(true);
    _fireIcon->SetSprite(_offerFireIcon);
    _offerFade->gameObject()->SetActive(true);
    _offerStamp->SetActive(true);
    if (const LocaleLibData* locale = Locale())
        _offerStampText->SetText(locale->windows.saveBurningCard.title);
}

void CharacterBurnItem::KillSequences() {
    // Goes through the addresses of the members, so that the members themselves are cleared and
    // not copies of them.
    for (auto* sequence : {&_sequenceHide, &_sequenceBurn}) {
        if (*sequence) (*sequence)->Kill();
        *sequence = nullptr;
    }
}

// Grows to 1.1 in 0.204 s and shrinks to 0 in 0.306 s, 0.51 s in all. A burn still running is
// killed first, which also releases whoever waits for it.
void CharacterBurnItem::Hide(Action onDone) {
    KillSequences();
    _characterRect->SetLocalScale(engine::Vector3::one());
    _sparksIdle->SetActive(true);
    _sparksIdle->SetActive(false);
    auto sequence = tween::Sequence::Create();
    sequence->Insert(
        0.0f, Dbg::DOScaleDbg(_characterRect.get(), "CharacterBurnItem :: Hide (1)", 1.1f, 0.204f));
    sequence->Insert(0.204f, Dbg::DOScaleDbg(_characterRect.get(), "CharacterBurnItem :: Hide (2)",
                                             0.0f, 0.306f));
    sequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceHide = sequence;
}

// Burn animates material properties, so it works on a copy; changing the shared material would
// show on whatever else uses it. Null stays null, and the property setters test for that.
std::shared_ptr<engine::Material> CharacterBurnItem::OwnMaterial(
    const std::shared_ptr<engine::Material>& shared) {
    if (!shared) return nullptr;
    return engine::Object::Make<engine::Material>(*shared);
}

// Plays the burn and finishes once the cell has been told to destroy itself, or as soon as the
// sequence is killed. The materials are replaced before the tweens are built, so that the animated
// values go into this cell's own copies.
tasks::Task<void> CharacterBurnItem::Burn() {
    tasks::CompletionSource<void> done;
    for (const auto& fire : {_fire1, _fire2}) {
        fire->gameObject()->SetActive(true);
        fire->SetMaterial(OwnMaterial(fire->material()));
    }
    _sparklsEnd->gameObject()->SetActive(true);
    _image->SetMaterial(OwnMaterial(_image->material()));

    const engine::Ref<engine::Image> image = _image;
    // Tweens one float property of the picture's material. The name is kept as a bare pointer
    // until the tween ends, so it must be a string literal or live as long. Image and material are
    // tested on each step because the cell may go away during the burn.
    const auto imageFloat = [image](const char* name, float from, float to, float over) {
        return tween::Tweens::Float(from, to, over, [image, name](float value) {
            if (image && image->material()) image->material()->SetFloat(name, value);
        });
    };
    const auto flameFloat = [](const engine::Ref<engine::ParticleSystem>& flame, float from,
                               float to, float over) {
        return tween::Tweens::Float(from, to, over, [flame](float value) {
            if (flame && flame->material()) flame->material()->SetFloat("Dissolve_Amount", value);
        });
    };

    // Stops a Hide or an earlier Burn before the new tweens take hold of the same objects.
    KillSequences();
    auto s = tween::Sequence::Create();
    s->SetDebugLabel("CharacterBurnItem :: Burn");
    s->Insert(0.2f, Dbg::DOAnchorPosYDbg(_sparklsEnd.get(), "CharacterBurnItem :: Burn (1)", 235.0f,
                                         0.8f));
    // Level, progress bar, burn content and borders fade together from 0.5 s to 0.8 s.
    s->Insert(0.5f, Dbg::DOFadeDbg(_levelFade.get(), "CharacterBurnItem :: Burn (2)", 0.0f, 0.3f));
    s->Insert(0.5f, Dbg::DOFadeDbg(_xpProgressbarFade.get(), "CharacterBurnItem :: Burn (3)", 0.0f,
                                   0.3f));
    s->Insert(0.5f,
              Dbg::DOFadeDbg(_burnContent.get(), "CharacterBurnItem :: Burn (4)", 0.0f, 0.3f));
    s->Insert(0.5f,
              Dbg::DOFadeDbg(_usualBorder.get(), "CharacterBurnItem :: Burn (5)", 0.0f, 0.3f));
    s->Insert(0.5f, Dbg::DOFadeDbg(_newBorder.get(), "CharacterBurnItem :: Burn (6)", 0.0f, 0.3f));
    // Properties that change in two steps are written as adjoining tweens: this one ends at 0.5 +
    // 0.1 = 0.6 s with -6.97, exactly where the next begins. Change the times or the meeting
    // values in pairs, or the picture will jump.
    s->Insert(0.5f, imageFloat("Scale_color_2", -2.39f, -6.97f, 0.1f));
    s->Insert(0.6f, imageFloat("Scale_color_2", -6.97f, -1.8f, 0.2f));
    s->Insert(0.5f, imageFloat("End", -0.14f, -7.5f, 0.1f));
    // At 0.6 + 0.2 = 0.8 s, as the fades end, the picture is switched off and only the flames and
    // sparks go on.
    s->Insert(0.6f, imageFloat("End", -7.5f, -100.0f, 0.2f)->OnComplete([image] {
        if (image) image->SetEnabled(false);
    }));
    s->Insert(0.5f, imageFloat("Scale_color_01", -4.08f, -7.72f, 0.1f));
    s->Insert(0.6f, imageFloat("Scale_color_01", -7.72f, -4.45f, 0.2f));
    s->Insert(0.6f, imageFloat("Alpha_clip", 1.96f, 4.9f, 0.1f));
    s->Insert(0.5f, imageFloat("Emission_color_01", 2.85f, 8.6f, 0.3f));
    auto* fire1 = _fire1->gameObject()->GetComponent<engine::RectTransform>();
    auto* fire2 = _fire2->gameObject()->GetComponent<engine::RectTransform>();
    s->Insert(0.5f, Dbg::DOAnchorPosYDbg(fire1, "CharacterBurnItem :: Burn (7)", 161.0f, 0.8f));
    s->Insert(0.5f, flameFloat(_fire1, 1.39f, 12.2f, 1.0f));
    s->Insert(0.5f, Dbg::DOAnchorPosYDbg(fire2, "CharacterBurnItem :: Burn (8)", 263.0f, 0.8f));
    // The second flame's dissolve runs in three joined parts: 0.5 to 0.6 s, 0.6 to 1.1 s and 1.1
    // to 1.5 s. Its end matches that of the first flame, 0.5 + 1.0 = 1.5 s, and these two set the
    // length of the whole sequence.
    s->Insert(0.5f, flameFloat(_fire2, 16.88f, 1.3f, 0.1f));
    s->Insert(0.6f, flameFloat(_fire2, 1.3f, 1.2f, 0.5f));
    s->Insert(1.1f, flameFloat(_fire2, 1.2f, 14.83f, 0.4f));
    const engine::Ref<CharacterBurnItem> self(this);
    s->OnComplete([self, done] {
        if (CharacterBurnItem* item = self.get()) {
            // Dropped before Clear, whose KillSequences would otherwise kill this sequence from
            // inside its own completion.
            item->_sequenceBurn = nullptr;
            item->Clear();
        }
        // Outside the test above, so the caller goes on even if the cell is already gone.
        // Completion and kill may both get here, hence the attempt that tolerates a result already
        // set.
        done.TrySetResult();
    });
    // A cell destroyed before the end still lets the waiting caller go on.
    s->OnKill([done] { done.TrySetResult(); });
    _sequenceBurn = s;
    // By the time this resumes the cell may be destroyed, so nothing after it may touch a member.
    co_await done.Task();
}

void CharacterBurnItem::Clear() {
    KillSequences();
    engine::Object::Destroy(gameObject());
}

// Covers destruction that does not come through Clear: killing the sequences here is what releases
// a caller still waiting in Burn.
void CharacterBurnItem::OnDestroy() {
    DetachListeners();
    KillSequences();
}

void CharacterBurnItem::AttachListeners() {
    // Keeps a second call from adding another handler, whose handle would replace the first and
    // leave that one attached.
    if (_listening) return;
    _listening = true;
    const engine::Ref<CharacterBurnItem> self(this);
    _buttonHandle = _button->AddListener([self] {
        if (CharacterBurnItem* item = self.get()) item->OnClick();
    });
}

void CharacterBurnItem::DetachListeners() {
    if (!_listening) return;
    _listening = false;
    // The button can be destroyed before the cell, so it is tested first.
    if (_button) _button->RemoveListener(_buttonHandle);
}

void CharacterBurnItem::OnClick() {
    // An active offer takes the tap over: the offer window opens instead of the card callback, and
    // without an offers controller the tap does nothing.
    if (_isSaveBurningCardOfferActive) {
        if (_saveBurningCardOffersController != nullptr)
            _saveBurningCardOffersController->ShowSaveBurningCardsOfferWindow("manual");
        return;
    }
    // Looked up at the moment of the tap, so a card that has left the controller in the meantime
    // is not reported.
    const Card* card = Character();
    if (card != nullptr && _onClick) _onClick(*card);
}

// The names are the template's field names, so renaming one here means changing the template too.
// Sprites are bound as assets, objects and components as references.
void CharacterBurnItem::Bind(engine::Binder& binder) {
    binder.Reference("_characterRect", _characterRect);
    binder.Reference("_image", _image);
    binder.Reference("_level", _level);
    binder.Reference("_xpProgressbar", _xpProgressbar);
    binder.Reference("_levelFade", _levelFade);
    binder.Reference("_xpProgressbarFade", _xpProgressbarFade);
    binder.Reference("_button", _button);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_progressText", _progressText);
    binder.Reference("_usualBorder", _usualBorder);
    binder.Reference("_newBorder", _newBorder);
    binder.Reference("_offerBorder", _offerBorder);
    binder.Reference("_fireIcon", _fireIcon);
    binder.Asset("_usualFireIcon", _usualFireIcon);
    binder.Asset("_offerFireIcon", _offerFireIcon);
    binder.Reference("_offerFade", _offerFade);
    binder.Reference("_offerStamp", _offerStamp);
    binder.Reference("_offerStampText", _offerStampText);
    binder.Reference("_burnContent", _burnContent);
    binder.Reference("_status", _status);
    binder.Reference("_age", _age);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_fire1", _fire1);
    binder.Reference("_fire2", _fire2);
    binder.Reference("_sparklsEnd", _sparklsEnd);
    binder.Reference("_sparksIdle", _sparksIdle);
}

}  // namespace kestrune::ui
