#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/CollectionItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class CharactersController;
class SaveBurningCardOffersController;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLevel;
class CharacterLoader;
class RarityLabel;
class XpProgressbar;

// The cell of a temporary card whose time runs out: its portrait, the burn countdown, the
// rescue offer's look once the card has one, and the animation that burns the card away. The
// cell reads the burning card through the characters controller by its id at each use.
class CharacterBurnItem : public CollectionItem {
public:
    using Card = CharactersData::Character;
    using Action = std::function<void()>;
    using CardAction = std::function<void(const Card&)>;

    static void RegisterComponent();

    void Init(CharactersController& characters, const std::string& characterId, CardAction onClick,
              SaveBurningCardOffersController* saveBurningCardOffersController);
    // Grows a little, shrinks away, then onDone.
    void Hide(Action onDone);
    // Plays the burn; the cell is destroyed at its end, when the task completes.
    tasks::Task<void> Burn();
    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;

    std::string Id() const override { return _id; }
    // The live burning card, or null once the list no longer holds it.
    Card* Character() const;
    bool IsSaveBurningCardOfferActive() const { return _isSaveBurningCardOfferActive; }

    void Bind(engine::Binder& binder);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateBurnTimer();
    void CheckOffer();
    void OnClick();
    void KillSequences();
    std::shared_ptr<engine::Material> OwnMaterial(const std::shared_ptr<engine::Material>& shared);

    engine::Ref<engine::RectTransform> _characterRect;
    engine::Ref<engine::Image> _image;
    engine::Ref<CharacterLevel> _level;
    engine::Ref<XpProgressbar> _xpProgressbar;
    engine::Ref<engine::CanvasGroup> _levelFade;
    engine::Ref<engine::CanvasGroup> _xpProgressbarFade;
    engine::Ref<BaseBtn> _button;
    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _usualBorder;
    engine::Ref<engine::Image> _newBorder;
    engine::Ref<engine::Image> _offerBorder;
    engine::Ref<engine::Image> _fireIcon;
    std::shared_ptr<engine::Sprite> _usualFireIcon;
    std::shared_ptr<engine::Sprite> _offerFireIcon;
    engine::Ref<engine::Image> _offerFade;
    engine::Ref<engine::GameObject> _offerStamp;
    engine::Ref<engine::Text> _offerStampText;
    engine::Ref<engine::CanvasGroup> _burnContent;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Text> _age;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::ParticleSystem> _fire1;
    engine::Ref<engine::ParticleSystem> _fire2;
    engine::Ref<engine::RectTransform> _sparklsEnd;
    engine::Ref<engine::GameObject> _sparksIdle;

    CharactersController* _characters = nullptr;
    std::string _id;
    CardAction _onClick;
    SaveBurningCardOffersController* _saveBurningCardOffersController = nullptr;
    std::int32_t _burnDuration = 0;
    std::shared_ptr<tween::Sequence> _sequenceHide;
    std::shared_ptr<tween::Sequence> _sequenceBurn;
    bool _isSaveBurningCardOfferActive = false;
    bool _listening = false;
    BaseBtn::ListenerHandle _buttonHandle{};
};

}  // namespace kestrune::ui
