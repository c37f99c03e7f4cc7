#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune {
class CharactersController;
class CharRarityLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLevel;
class CharacterLoader;
class DummyBtn;
class ParallaxImage;
class RarityLabel;
class TextBtn;
class XpProgressbar;

// One page of the card information carousel: one card large, with its level badge, experience
// bar, picture, rarity and age, a state overlay with a status text and a live timer, a burn
// block with the countdown of a burning card, a look button over the picture and, for
// administrators, a button that grants card experience. Only a loaded view runs its per-frame
// work; the card is looked up by id in its controller's list at each use, so the view follows
// the live record and never holds a pointer into a list that may grow.
//
// Template fields: "_rectTransform", "_rootRectTransform", "_mainItemSize", "_minorItemSize",
// "_level", "_xpProgressbar", "_characterImage", "_lookBtn", "_rarity", "_burnContent",
// "_burnProgress", "_burnProgressText", "_burnStatusText", "_hackExpButton",
// "_dissolveMaterial", "_fadeGroup", "_timer", "_status", "_fade", "_fadeState" (the overlay
// sprites New, Empty, InBattle, BattleSearch, Upgrade), "_age", "_characterLoader".
class InfoCharacterItem : public engine::Script {
public:
    using Action = std::function<void()>;
    enum class FadeState : std::int32_t {
        New = 0,
        Empty = 1,
        InBattle = 2,
        BattleSearch = 3,
        Upgrade = 4
    };

    static void RegisterComponent();

    void Init(CharactersController* charactersController, bool isBurn, bool isAdmin,
              Action onLookBtnClick, Action onHackExpBtnClick, Action onBurnTimerFinished);
    void Load(const CharactersData::Character& character);
    void Unload();
    void Clear();
    void UpdateState();
    void SetBurn(bool isBurn);
    void SetMainState(float time);
    void SetMinorState(float time);
    void FadeIn(float time);
    void FadeOut(float time);
    void CheckBurnFinishTimer(float progress);

    float Width() const;
    // The shown card, or null (before the first load, or once the card left its list).
    CharactersData::Character* Data() const;
    // The card as it was last loaded, also once it left its list (a card that burned).
    const CharactersData::Character& LoadedData() const { return _loadedData; }
    ParallaxImage* CharacterImage() const;
    bool IsUpdating() const { return _needUpdated; }

    void Bind(engine::Binder& binder);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetFade(FadeState state);
    void UpdateBurn();
    void KillTweens();
    static std::string MinutesSeconds(std::int32_t seconds);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _rootRectTransform;
    engine::Vector2 _mainItemSize;
    engine::Vector2 _minorItemSize;
    engine::Ref<CharacterLevel> _level;
    engine::Ref<XpProgressbar> _xpProgressbar;
    engine::Ref<ParallaxImage> _characterImage;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<engine::GameObject> _burnContent;
    engine::Ref<engine::Slider> _burnProgress;
    engine::Ref<engine::Text> _burnProgressText;
    engine::Ref<engine::Text> _burnStatusText;
    engine::Ref<TextBtn> _hackExpButton;
    std::shared_ptr<engine::Material> _dissolveMaterial;
    engine::Ref<engine::CanvasGroup> _fadeGroup;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Image> _fade;
    std::vector<std::shared_ptr<engine::Sprite>> _fadeState;
    engine::Ref<engine::Text> _age;
    engine::Ref<CharacterLoader> _characterLoader;

    CharactersController* _charactersController = nullptr;
    bool _isBurn = false;
    bool _isAdmin = false;
    Action _onLookBtnClick;
    Action _onHackExpBtnClick;
    Action _onBurnTimerFinished;
    std::string _characterId;
    CharactersData::Character _loadedData;
    CharRarityLibItem* _charRarityLibItem = nullptr;
    std::int32_t _burnDuration = 0;
    // When the shown burning card burns: kept so that a card that leaves the burning list
    // before its time (destroyed, saved) is not taken for a burned one.
    std::int32_t _burnCompleteStamp = 0;
    bool _needUpdated = false;
    std::shared_ptr<tween::Tween> _tween;
    std::shared_ptr<tween::Tween> _fadeTween;
    bool _needLogTimeoutError = true;
    bool _needUpdateState = false;

    BaseBtn::ListenerHandle _lookHandle = 0;
    BaseBtn::ListenerHandle _hackHandle = 0;
};

}  // namespace kestrune::ui
