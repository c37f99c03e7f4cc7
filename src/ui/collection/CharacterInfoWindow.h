#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "server/responses/ResponseChar.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class ShareController;
}

namespace kestrune::caching {
struct CharacterData;
}  // namespace kestrune::caching

namespace kestrune::ui {

class CharacterLevel;
class CharacterLoader;
class DummyBtn;
class RarityLabel;
class SlotItem;
class UiFactory;

// The details of one card, the player's own or another player's: level, rarity, name and
// description (from the card's content record in the player's language), the picture and the
// modifiers of its current look. A downward swipe does not close it; its look button opens the
// card's preview on top.
//
// Template fields: those of Window; "_characterImage", "_level", "_rarity", "_title",
// "_titleModifiers", "_name", "_description", "_age", "_closeBtn", "_lookBtn",
// "_slotTemplate" (a SlotItem kept inactive), "_slotsParent", "_characterLoader".
class CharacterInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterInfo";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, kestrune::ShareController* shareController,
                 const ResponseChar& character, const std::string& openFrom);
    void Preload(std::shared_ptr<UiFactory> uiFactory, kestrune::ShareController* shareController,
                 const CharactersData::Character& character, const std::string& openFrom);

    void Load() override;
    void Dispose() override;
    void OnSwipe(Swipe direction) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    // What the window shows of either record.
    struct Card {
        std::int32_t libId = 0;
        std::int32_t level = 0;
        std::string name;
        std::int32_t age = 0;
        std::string baseImage;
        std::string image;
        std::vector<std::int32_t> mods;
    };

    void LoadDescription();
    // The age line, then the record's description when there is a record; its name too.
    void FillDescription(const caching::CharacterData* record);
    void OnLook();

    engine::Ref<engine::Image> _characterImage;
    engine::Ref<CharacterLevel> _level;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _titleModifiers;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _age;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _slotsParent;
    engine::Ref<CharacterLoader> _characterLoader;

    std::optional<ResponseChar> _character;
    std::optional<CharactersData::Character> _characterData;
    Card _card;
    std::string _openFrom;
    std::shared_ptr<UiFactory> _uiFactory;
    kestrune::ShareController* _shareController = nullptr;
    std::vector<engine::Ref<SlotItem>> _slots;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
