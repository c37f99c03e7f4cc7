#pragma once

#include "content/drops/EDropType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Binder;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class FlatRecord;

// Base of the large reward views that a reveal shows one at a time. Show and Hide first kill
// their own running sequence and reset what they animate to its start; the views build the
// sequence, whose end calls onDone (the base alone builds none and never calls it). A hide
// started during the show runs beside it.
//
// Template fields: "_eDropType", "_backColor", "_description", "_descriptionRect",
// "_fxStarShow" (the star burst played at show).
class UiDropBaseAnim : public engine::Script {
public:
    using Action = std::function<void()>;

    // The back and the two effects of one rarity in a view's look: ".Back" (a sprite), ".FxStar"
    // and ".Glow" (effect objects).
    struct RarityEffects {
        std::shared_ptr<engine::Sprite> Back;
        engine::Ref<engine::GameObject> FxStar;
        engine::Ref<engine::GameObject> Glow;

        void Bind(FlatRecord& record);
    };

    kestrune::EDropType EDropType() const { return _eDropType; }

    virtual void SetDescription(const std::string& text);
    virtual void Show(Action onDone);
    virtual void Hide(Action onDone);
    // Kills both sequences; runs when the view is destroyed.
    virtual void Dispose();

    virtual void Bind(engine::Binder& binder);

protected:
    // What a view's show and hide move: the main rect, the count rect (amount views only) and
    // the effects that come on once it has grown.
    struct Parts {
        engine::RectTransform* main = nullptr;
        engine::RectTransform* count = nullptr;
        std::function<void(bool)> setEffects;
    };

    virtual void KillShowAnim();
    virtual void ResetDataShowAnim();
    virtual void KillHideAnim();
    virtual void ResetDataHideAnim();

    // Turns both effect objects on or off; either may be missing.
    static std::function<void(bool)> EffectsSwitch(engine::Ref<engine::GameObject> glow,
                                                   engine::Ref<engine::GameObject> fxStar);
    // Turns the effects of every look off, then takes the back and effects of `chosen` (one of
    // them) as the view's own; nothing more without one.
    template <class Looks>
    void UseRarityEffects(const Looks& all, const RarityEffects* chosen) {
        for (const RarityEffects& look : all) EffectsSwitch(look.Glow, look.FxStar)(false);
        UseRarityEffects(chosen);
    }
    void UseRarityEffects(const RarityEffects* chosen);
    // The show's and hide's effects switch: the chosen rarity's effects.
    std::function<void(bool)> RarityEffectsSwitch() const;
    // The image colour's alpha; red, green and blue stay.
    static void SetAlpha(engine::Image* image, float alpha);

    // The show: everything grows to 1.1 (the back fades in) over 0.119 s, the main rect
    // settles at 1 over 0.187 s while the effects come on; onDone at 0.306 s. Labels are
    // `label`, then `label (1)`, `label (2)`, ...
    void PlayShow(const Parts& parts, const std::string& label, Action onDone);
    // The hide: to 1.1 over 0.085 s, then to 0 over 0.085 s while the back fades out over
    // 0.17 s; onDone at the end.
    void PlayHide(const Parts& parts, const std::string& label, Action onDone);

    void OnDestroy() override;

    kestrune::EDropType _eDropType = kestrune::EDropType::CURRENCY2;
    engine::Ref<engine::Image> _backColor;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::RectTransform> _descriptionRect;
    engine::Ref<engine::RectTransform> _fxStarShow;
    engine::Ref<engine::GameObject> _currentFxStar;
    engine::Ref<engine::GameObject> _currentGlow;
    std::shared_ptr<tween::Sequence> _sequenceShow;
    std::shared_ptr<tween::Sequence> _sequenceHide;
};

}  // namespace kestrune::ui
