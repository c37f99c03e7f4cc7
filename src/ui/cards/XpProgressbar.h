#pragma once

#include "content/library/ECharacterRarityType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A rarity-coloured bar with a label: card experience, card and boss hit points. Repeated
// calls with the same rarity or value change nothing.
class XpProgressbar : public engine::Script {
public:
    static void RegisterComponent();

    void SetRarity(ECharacterRarityType rarity);
    void SetText(const std::string& text);
    // Animated: 0.2 s, linear. A value set at once while an animated one runs is dropped.
    void SetValue(float value, bool animate);
    void KillTweenSliderValue();

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void SetSprites(const std::shared_ptr<engine::Sprite>& bg,
                    const std::shared_ptr<engine::Sprite>& fill);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _commonBg;
    std::shared_ptr<engine::Sprite> _commonFill;
    std::shared_ptr<engine::Sprite> _rareBg;
    std::shared_ptr<engine::Sprite> _rareFill;
    std::shared_ptr<engine::Sprite> _epicBg;
    std::shared_ptr<engine::Sprite> _epicFill;
    std::shared_ptr<engine::Sprite> _legendaryBg;
    std::shared_ptr<engine::Sprite> _legendaryFill;
    std::shared_ptr<tween::Tweener<float>> _tweenSliderValue;
    std::optional<ECharacterRarityType> _currentRarity;
    float _currentValue = -1.0f;
};

}  // namespace kestrune::ui
