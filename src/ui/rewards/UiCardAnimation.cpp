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
namespace {

void BindRecord(engine::Binder& binder, const std::string& key,
                UiCardAnimation::DataRaritySettings& record) {
    binder.Field(key + ".RarityType", record.RarityType);
    binder.Asset(key + ".Back", record.Back);
    binder.Reference(key + ".FxStar", record.FxStar);
    binder.Reference(key + ".Glow", record.Glow);
}

}  // namespace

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
    if (_loader) _loader->Dispose();
}

void UiCardAnimation::Bind(engine::Binder& binder) {
    UiDropBaseAnim::Bind(binder);
    binder.Reference("_image", _image);
    binder.Reference("_age", _age);
    binder.Reference("_characterRect", _characterRect);
    binder.Reference("_loader", _loader);
    BindRecord(binder, "_dataCommon", _dataCommon);
    BindRecord(binder, "_dataRare", _dataRare);
    BindRecord(binder, "_dataEpic", _dataEpic);
    BindRecord(binder, "_dataLegendary", _dataLegendary);
}

void UiCardAnimation::ResetDataShowAnim() {
    _characterRect->SetLocalScale(engine::Vector3::zero());
    UiDropBaseAnim::ResetDataShowAnim();
}

void UiCardAnimation::ResetDataHideAnim() {
    _characterRect->SetLocalScale(engine::Vector3::one());
    UiDropBaseAnim::ResetDataHideAnim();
}

void UiCardAnimation::SetRarity(ECharacterRarityType rarity) {
    for (DataRaritySettings* record : {&_dataCommon, &_dataRare, &_dataEpic, &_dataLegendary}) {
        EffectsSwitch(record->Glow, record->FxStar)(false);
    }
    const DataRaritySettings* chosen = nullptr;
    switch (rarity) {
        case ECharacterRarityType::Common:
        case ECharacterRarityType::CommonOnboarding: chosen = &_dataCommon; break;
        case ECharacterRarityType::Rare: chosen = &_dataRare; break;
        case ECharacterRarityType::Epic: chosen = &_dataEpic; break;
        case ECharacterRarityType::Legendary: chosen = &_dataLegendary; break;
    }
    if (chosen == nullptr) return;
    _backColor->SetSprite(chosen->Back);
    _currentGlow = chosen->Glow;
    _currentFxStar = chosen->FxStar;
}

UiDropBaseAnim::Parts UiCardAnimation::AnimatedParts() {
    return {_characterRect.get(), nullptr, EffectsSwitch(_currentGlow, _currentFxStar)};
}

}  // namespace kestrune::ui
