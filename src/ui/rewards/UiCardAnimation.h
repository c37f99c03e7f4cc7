#pragma once

#include "content/library/ECharacterRarityType.h"
#include "ui/rewards/UiDropBaseAnim.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace kestrune::ui {

class CharacterLoader;

// The large view of a card: its picture, age, and the back and effects of its rarity. Its show
// plays the card's sound.
//
// Template fields: those of the base, "_image", "_age", "_characterRect", "_loader", and one
// record per rarity, "_dataCommon", "_dataRare", "_dataEpic", "_dataLegendary", each with
// ".RarityType", ".Back" (a sprite), ".FxStar" and ".Glow" (effect objects).
class UiCardAnimation : public UiDropBaseAnim {
public:
    struct DataRaritySettings : RarityEffects {
        // A tag for the template; nothing reads it.
        ECharacterRarityType RarityType = ECharacterRarityType::Common;

        void Bind(FlatRecord& record);
    };

    static void RegisterComponent();

    // The rarity of the character record charId (a missing record keeps the rarity shown), then
    // the picture and the age.
    void Load(std::int32_t charId, const std::string& imageUrl, std::int32_t age);
    void Show(Action onDone) override;
    void Hide(Action onDone) override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void ResetDataShowAnim() override;
    void ResetDataHideAnim() override;

private:
    void SetRarity(ECharacterRarityType rarity);
    Parts AnimatedParts();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _age;
    engine::Ref<engine::RectTransform> _characterRect;
    engine::Ref<CharacterLoader> _loader;
    CardRarityLooks<DataRaritySettings> _rarityLooks;
};

}  // namespace kestrune::ui
