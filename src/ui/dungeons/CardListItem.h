#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;
class ParallaxImage;
class UiElement;
class XpProgressbar;

// One card of the deck chooser's list: its picture, element and dungeon attack, its full hp and,
// while it rests after an earlier fight, the rest's countdown on the device clock. A card in the
// deck leaves the list (the entry deactivates) until it leaves the deck.
//
// Template fields: the references "_image" (ParallaxImage), "_button" (DummyBtn), "_selected",
// "_element" (UiElement), "_hpProgressbar" (XpProgressbar), "_resting", "_restingTitle",
// "_restingTimer".
class CardListItem : public engine::Script {
public:
    using Character = CharactersData::Character;
    using CardAction = std::function<void(const Character&)>;

    static constexpr const char* TemplateName = "CardListItem";

    static void RegisterComponent();

    // A tap calls onClick with the card, or onRecovery while the card rests; nothing while it is
    // in the deck.
    void Load(const Character& card, CardAction onClick, CardAction onRecovery);
    void LoadElement(std::int32_t elementId, std::int32_t count);
    // "{max}", the bar full.
    void LoadHp(std::int32_t maxHp);
    void SetSelected(bool selected);
    // Rests until that Unix second of the device clock; 0 or a second already past: no rest.
    void SetResting(std::int32_t endTimestamp);

    const Character& Data() const { return _data; }
    DummyBtn* Button() const { return _button.get(); }
    bool CanSelect() const { return !_isSelected && !_inResting; }
    bool IsResting() const { return _inResting; }

    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnClick();
    void UpdateTimer();
    void SetRestingShown(bool resting);

    engine::Ref<ParallaxImage> _image;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<UiElement> _element;
    engine::Ref<XpProgressbar> _hpProgressbar;
    engine::Ref<engine::GameObject> _resting;
    engine::Ref<engine::Text> _restingTitle;
    engine::Ref<engine::Text> _restingTimer;

    Character _data;
    CardAction _onClick;
    CardAction _onRecovery;
    bool _isSelected = false;
    bool _inResting = false;
    std::int32_t _restingEndTimestamp = 0;
    std::optional<BaseBtn::ListenerHandle> _clickHandle;
};

}  // namespace kestrune::ui
