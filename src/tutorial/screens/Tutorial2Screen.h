#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "player/CharactersData.h"
#include "server/responses/ResponseGeneration.h"
#include "tutorial/screens/TutorialChoiceScreen.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Text;
}

namespace kestrune {
struct CharHistoryResponse;
}

namespace kestrune::ui {

class CharacterLoader;
class ParallaxImage;
class TutorialModifierItem;

// The second step of the tutorial: the player chooses the first modification of the card chosen
// in the first step, among the card's other generations that the server lists, in a new random
// order. The card's picture and age stand above the row; the centred modification glows and its
// modifier's description is shown. Select is usable once the first item is centred; it stores
// the modification with the tutorial, plays the banner and, two seconds later, stores when the
// first modification will be finished and completes the step. Nothing is sent to the server
// here. Showing the page unlocks the settings button that the first step locked.
//
// Template fields: those of TutorialChoiceScreen; "_modifierItemTemplate" (a
// TutorialModifierItem kept inactive), "_description" (hidden), "_descriptionModifier",
// "_image" (a ParallaxImage), "_characterLoader", and the optional "_age".
class Tutorial2Screen : public TutorialChoiceScreen {
public:
    static constexpr std::int32_t Step = 2;
    // Between two requests of a history that did not come.
    static constexpr float RetryDelay = 5.0f;

    static void RegisterComponent();

    void Load() override;
    void Show(SlideDirection direction) override;
    void Clear() override;

    void Bind(engine::Binder& binder) override;

    const std::vector<engine::Ref<TutorialModifierItem>>& Items() const { return _items; }
    TutorialModifierItem* SelectedItem() const { return _selectedItem.get(); }

protected:
    void OnItemCentered(engine::RectTransform* rect, int index) override;
    void OnSelectBtnClick() override;
    void LogScroll(int index) override;

private:
    void CreateData();
    void OnHistory(const CharHistoryResponse& response);
    void CreateItems();
    void ResizeItems(int index);
    tasks::Task<void> SelectAsync(ResponseGeneration generation);
    static std::int32_t ModifierOf(const TutorialModifierItem* item);

    engine::Ref<TutorialModifierItem> _modifierItemTemplate;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _descriptionModifier;
    engine::Ref<ParallaxImage> _image;
    engine::Ref<engine::Text> _age;
    engine::Ref<CharacterLoader> _characterLoader;

    std::vector<ResponseGeneration> _data;
    std::vector<engine::Ref<TutorialModifierItem>> _items;
    std::optional<CharactersData::Character> _character;
    engine::Ref<TutorialModifierItem> _selectedItem;
    bool _choosing = false;
    // Answers of a request made for an earlier showing are dropped.
    std::shared_ptr<int> _showing;
};

}  // namespace kestrune::ui
