/*
 * Plays the large card view through the base's sequences, scaling the character rect and switching
 * the effects of the card's rarity. Load sets the rarity and picture; Show and Hide then reset,
 * and pass the current parts to PlayShow or PlayHide. Those parts copy the effect references, so a
 * rarity loaded during a show does not change what that show switches on.
 */
#include "ui/rewards/UiCardAnimation.h"

#include "content/audio/GameAudioController.h"
#include "content/library/CharacterLibrary.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/CardPicture.h"

#include <utility>

namespace kestrune::ui {
void UiCardAnimation::DataRaritySettings::Bind(FlatRecord& record) {
    record.Field("RarityType", RarityType);
    RarityEffects::Bind(record);
}

void UiCardAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<UiCardAnimation>("UiCardAnimation");
}

void UiCardAnimation::Load(std::int32_t charId, const std::string& imageUrl, std::int32_t age) {
    CharacterLibrary* library = CharacterLibrary::Instance();
    const auto* item = library != nullptr ? library->GetItem(charId) : nullptr;
    if (item != nullptr) SetRarity(item->Rarity());
    CardPicture::Load(*_loader, _image, *_age, imageUrl, age);
}

void UiCardAnimation::Show(Action onDone) {
    // Null is passed since the base ignores its callback; only the sequence from PlayShow gets
    // onDone.
    UiDropBaseAnim::Show(nullptr);
    audio::GameAudioController::PlaySound(*this, "chest_open_hero", 1.0f, false,
                                          audio::GameAudioController::EType::Sound);
    PlayShow(AnimatedParts(), "UiCardAnimation.Show", std::move(onDone));
}

void UiCardAnimation::Hide(Action onDone) {
    UiDropBaseAnim::Hide(nullptr);
    PlayHide(AnimatedParts(), "UiCardAnimation.Hide", std::move(onDone));
}

void UiCardAnimation::Dispose() {
    UiDropBaseAnim::Dispose();
    // The base's OnDestroy also ends up here, so a view without a bound loader has to get through.
    if (_loader) _loader->Dispose();
}

void UiCardAnimation::Bind(engine::Binder& binder) {
    UiDropBaseAnim::Bind(binder);
    binder.Reference("_image", _image);
    binder.Reference("_age", _age);
    binder.Reference("_characterRect", _characterRect);
    binder.Reference("_loader", _loader);
    _rarityLooks.Bind(binder);
}

// Leaves the rarity effects alone; they are switched off by SetRarity and by PlayHide.
void UiCardAnimation::ResetDataShowAnim() {
    _characterRect->SetLocalScale(engine::Vector3::zero());
    UiDropBaseAnim::ResetDataShowAnim();
}

void UiCardAnimation::ResetDataHideAnim() {
    _characterRect->SetLocalScale(engine::Vector3::one());
    UiDropBaseAnim::ResetDataHideAnim();
}

// The effects of all looks go off even if Pick returns null; the back and the current effect
// references then stay as they were.
void UiCardAnimation::SetRarity(ECharacterRarityType rarity) {
    UseRarityEffects(_rarityLooks.All(), _rarityLooks.Pick(rarity));
}

// The null count makes the base leave out its count tweens.
UiDropBaseAnim::Parts UiCardAnimation::AnimatedParts() {
    return {_characterRect.get(), nullptr, RarityEffectsSwitch()};
}

}  // namespace kestrune::ui
