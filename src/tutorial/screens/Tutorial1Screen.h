#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "player/CharactersData.h"
#include "tutorial/screens/TutorialChoiceScreen.h"

#include <memory>
#include <vector>

namespace engine {
class ScrollRect;
class SoftMask;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class TutorialCharacterItem;

// The first step of the tutorial: a new player chooses the first card of the collection among
// the cards of the tutorial type that the server offers, in a new random order at every build.
// The centred card shows its name and its age and description (in the locales that have card
// texts) and a look button that opens its preview. Select stores the choice with the tutorial,
// sends it to the server, plays the banner and completes the step once two seconds have passed
// and the server has accepted, with the card in the collection. When the offer expires the page
// asks for the user record and builds the row again from the new offer. Select leaves the
// settings button locked.
//
// Template fields: those of TutorialChoiceScreen; "_characterItemTemplate" (a
// TutorialCharacterItem kept inactive), "_name", "_description", "_descriptionScroll",
// "_softmask".
class Tutorial1Screen : public TutorialChoiceScreen {
public:
    static constexpr std::int32_t Step = 1;
    // Between two refreshes of an offer whose fresh answer left it expired.
    static constexpr float RetryDelay = 5.0f;

    static void RegisterComponent();

    void Load() override;
    void Show(SlideDirection direction) override;
    void Clear() override;

    void Bind(engine::Binder& binder) override;

    const std::vector<engine::Ref<TutorialCharacterItem>>& Items() const { return _items; }
    TutorialCharacterItem* SelectedItem() const { return _selectedItem.get(); }

protected:
    void OnItemCentered(engine::RectTransform* rect, int index) override;
    void OnSelectBtnClick() override;
    void LogScroll(int index) override;

private:
    void LoadCards(bool afterRefresh);
    void CreateData();
    void CreateItems();
    void LoadTexts(const CharactersData::Character& card);
    void ResizeItems(int index);
    void OnLookBtnClick(const CharactersData::Character& card);
    void UpdateCards();
    void KillExpiredStamp();
    tasks::Task<void> SelectAsync(CharactersData::Character card);

    engine::Ref<TutorialCharacterItem> _characterItemTemplate;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::ScrollRect> _descriptionScroll;
    engine::Ref<engine::SoftMask> _softmask;

    std::vector<CharactersData::Character> _data;
    std::vector<engine::Ref<TutorialCharacterItem>> _items;
    engine::Ref<TutorialCharacterItem> _selectedItem;
    std::shared_ptr<tween::Sequence> _expiredStampTween;
    // Set from Select on: refreshes of the offer are then dropped.
    bool _choosing = false;
    std::uint64_t _laidOutHandle = 0;
};

}  // namespace kestrune::ui
