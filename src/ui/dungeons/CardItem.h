#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/DungeonController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Binder;
class GameObject;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class DummyBtn;
class FrameRun;
class ParallaxImage;
class UiElement;
class XpProgressbar;

// One card slot of the dungeon fight row: the deck card's picture, element and attack, its hp,
// the waiting and dead marks, the glow of the most effective card and the shake of a hit. It
// keeps the deck card's dead and waiting flags: they are written only here.
//
// Template fields: the references "_button" (DummyBtn), "_frameRun", "_emptyContent",
// "_loadedContent", "_image" (ParallaxImage), "_hpProgressbar" (XpProgressbar), "_element"
// (UiElement), "_deadContent", "_waitContent".
class CardItem : public engine::Script {
public:
    using DeckCharacter = DungeonController::DeckCharacter;
    using ClickAction = std::function<void(CardItem&)>;

    static constexpr const char* TemplateName = "CardItem";
    // The shake of a hit: one frame of the sequence, and its length.
    static constexpr float FrameSeconds = 0.017f;
    static constexpr float DamageSeconds = 17 * FrameSeconds;

    static void RegisterComponent();

    // A tap calls onClick with this slot. The slot starts empty, its glow off.
    void Init(ClickAction onClick);
    // Everything hidden but the empty content; the button locked.
    void SetEmpty();
    // Shows the deck card, which must outlive the slot's hold of it (until Clear or SetEmpty
    // with another LoadData).
    void LoadData(DeckCharacter& data);
    void LoadElement(std::int32_t elementId, std::int32_t count);
    // "{current}/{max}"; the card is dead at 0 hp, alive again at any other.
    void UpdateHp(std::int32_t currentHp, std::int32_t maxHp);
    // Nothing for an empty slot or a dead card. Waiting also locks the button; the end of the
    // wait leaves it locked.
    void UpdateWaitState(bool isWait);
    void LockBtn();
    void UnlockBtn();
    void ShowLighting();
    void HideLighting();
    // After `timeout` seconds of real time: a shake of the slot's scale over 0.289 s. Shakes
    // started close together overlap.
    void PlayDamage(float timeout);
    // Forgets the card and the tap callback; the picture is cleared, the button unlocked.
    void Clear();

    DeckCharacter* Data() const { return _data; }
    bool IsDead() const { return _data != nullptr && _data->IsDead; }
    bool IsWait() const { return _data != nullptr && _data->IsWaiting; }
    DummyBtn* Button() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    engine::Ref<DummyBtn> _button;
    engine::Ref<FrameRun> _frameRun;
    engine::Ref<engine::GameObject> _emptyContent;
    engine::Ref<engine::GameObject> _loadedContent;
    engine::Ref<ParallaxImage> _image;
    engine::Ref<XpProgressbar> _hpProgressbar;
    engine::Ref<UiElement> _element;
    engine::Ref<engine::GameObject> _deadContent;
    engine::Ref<engine::GameObject> _waitContent;

    ClickAction _onClick;
    DeckCharacter* _data = nullptr;
    std::optional<BaseBtn::ListenerHandle> _clickHandle;
    std::vector<std::shared_ptr<tween::Sequence>> _damage;
};

}  // namespace kestrune::ui
