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

class ParallaxImage;
class StateBtn;
class UiElement;
class XpProgressbar;

// One of the deck chooser's five deck slots: the card's picture, age, full hp and dungeon attack,
// and a delete button that gives the card back to the list.
//
// Template fields: the references "_deleteBtn" (StateBtn), "_emptyContent", "_loadedContent",
// "_image" (ParallaxImage), "_age", "_hpProgressbar" (XpProgressbar), "_element" (UiElement).
class CardSelectedItem : public engine::Script {
public:
    using Character = CharactersData::Character;
    using DeleteAction = std::function<void(CardSelectedItem&)>;

    static void RegisterComponent();

    // The delete button calls onDeleteClick with this slot (connected once however often Init
    // runs); the slot starts empty.
    void Init(DeleteAction onDeleteClick);
    // Only the empty content shown.
    void SetEmpty();
    void LoadData(const Character& card);
    // "{max}", the bar full and shown.
    void LoadHp(std::int32_t maxHp);
    void LoadElement(std::int32_t elementId, std::int32_t count);
    void HideDeleteBtn();
    void RemoveListener();

    // The card last loaded into the slot.
    const Character& Data() const { return _data; }
    StateBtn* DeleteButton() const { return _deleteBtn.get(); }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void OnDeleteClick();

    engine::Ref<StateBtn> _deleteBtn;
    engine::Ref<engine::GameObject> _emptyContent;
    engine::Ref<engine::GameObject> _loadedContent;
    engine::Ref<ParallaxImage> _image;
    engine::Ref<engine::Text> _age;
    engine::Ref<XpProgressbar> _hpProgressbar;
    engine::Ref<UiElement> _element;

    DeleteAction _onDeleteClick;
    Character _data;
    std::optional<BaseBtn::ListenerHandle> _deleteHandle;
};

}  // namespace kestrune::ui
