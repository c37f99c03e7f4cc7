#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class Drops;
class ShareController;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLevel;
class CharacterLoader;
class DummyBtn;
class FrameRun;
class ParallaxController;
class ParallaxImage;
class RarityLabel;
class ShareBtn;
class SlotItem;
class UiFactory;

// A card's picture full screen, with a tilt parallax and a glow running round the frame, the
// card's name, age, level, rarity and modifiers; the share button shows the share reward while
// the card can still earn it; the look button opens the card's information window on top; a
// tap anywhere closes it. onClose as its hide starts, once, however the window is closed.
// Administrators who tap the name three times see (and get on the clipboard) the id of the
// card's current look.
//
// Template fields: those of Window; "_characterImage", "_tapBtn", "_shareBtn", "_tapText",
// "_age", "_level", "_rarity", "_titleModifiers", "_name", "_nameBtn", "_lookBtn",
// "_slotTemplate" (a SlotItem kept inactive), "_slotsParent", "_modifiers",
// "_characterLoader", "_frameRun", and the optional "_parallaxController".
class CharacterPreviewWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterPreview";
    static constexpr const char* SharePlace = "character_preview";

    static void RegisterComponent();

    void Preload(const std::string& imageUrl, const CharactersData::Character& character,
                 std::shared_ptr<UiFactory> uiFactory, kestrune::ShareController* shareController,
                 Action onClose);

    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void AnimateHide(Action onDone) override;

private:
    void LoadShareDrop();
    void OnNameClick();
    void OnShareClick();

    engine::Ref<ParallaxImage> _characterImage;
    engine::Ref<DummyBtn> _tapBtn;
    engine::Ref<ShareBtn> _shareBtn;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<engine::Text> _age;
    engine::Ref<CharacterLevel> _level;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<engine::Text> _titleModifiers;
    engine::Ref<engine::Text> _name;
    engine::Ref<DummyBtn> _nameBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _slotsParent;
    engine::Ref<engine::GameObject> _modifiers;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<FrameRun> _frameRun;
    engine::Ref<ParallaxController> _parallaxController;

    std::string _imageUrl;
    CharactersData::Character _character;
    std::int32_t _charAge = 0;
    std::shared_ptr<UiFactory> _uiFactory;
    kestrune::ShareController* _shareController = nullptr;
    Action _onClose;
    std::vector<engine::Ref<SlotItem>> _slots;
    int _nameClickCount = 0;
    std::shared_ptr<Drops> _shareDrops;

    BaseBtn::ListenerHandle _tapHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
    BaseBtn::ListenerHandle _nameHandle = 0;
    BaseBtn::ListenerHandle _shareHandle = 0;
};

}  // namespace kestrune::ui
