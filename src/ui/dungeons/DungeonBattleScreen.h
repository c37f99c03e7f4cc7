#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/IShowMeHowDeckChooser.h"
#include "ui/framework/IDungeonBattleScreen.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace kestrune {
class AnalyticsService;
class BossLibItem;
class CharactersController;
class DungeonLibItem;
class PlayerController;
class SettingsController;
enum class BattleArenaStatus : std::int32_t;
}  // namespace kestrune

namespace kestrune::ui {

class BossView;
class CardItem;
class CardListItem;
class ChooseCardsPanel;
class DominationAttack;
class DominationBossAttack;
class DummyBtn;
class DungeonController;
class IntrigueAttack;
class IntrigueBossAttack;
class PanelsManager;
class SubmissionAttack;
class SubmissionBossAttack;
class TemptationAttack;
class TemptationBossAttack;
class TextBtn;
class UiElement;
class XpProgressbar;

// One boss fight as a page. First the deck chooser covers the lower part under the boss; its
// fight button starts the fight: the deck in a row of five card slots, the element and power of
// the boss's next attack above them and the most effective card glowing. A tapped card hits the
// boss, the boss answers that card, each with its element's attack animation, until the boss or
// the whole deck is down; then the win window (the win reported to the server first) or the
// lose window with its paid replay, and back to the dungeon map. Leaving asks first; cards that
// fought rest afterwards. While a round plays or a result window is open nothing on the page
// answers.
//
// Template fields: those of Screen; the references "_background" (an Image),
// "_backgroundSizer", "_hpProgressbar" (XpProgressbar), "_elementsPlace", "_cardsContent",
// "_cardList" (the five CardItems, in order), "_closeBtn", "_infoBtn" (DummyBtns),
// "_chooseCardsPanel", the attack animations "_temptationAttack", "_submissionAttack",
// "_dominationAttack", "_intrigueAttack", "_submissionBossAttack", "_temptationBossAttack",
// "_dominationBossAttack", "_intrigueBossAttack"; the asset "_elementTemplate" (a UiElement
// template).
class DungeonBattleScreen : public Screen,
                            public IDungeonBattleScreen,
                            public IShowMeHowDeckChooser {
public:
    static constexpr const char* TemplateName = "DungeonBattle";
    // The side of the boss attack's element view.
    static constexpr float ElementSize = 160.0f;

    static void RegisterComponent();

    // The page's own services; they must outlive it, but for the HUD's panels manager, which
    // the page holds weakly (the session that owns it is disposed before its pages).
    void Init(std::shared_ptr<DungeonController> dungeonController,
              std::shared_ptr<kestrune::CharactersController> charactersController,
              const std::shared_ptr<PanelsManager>& panelsManager,
              std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController,
              std::shared_ptr<kestrune::AnalyticsService> analyticsService);

    void Preload(std::int32_t dungeonId) override;
    void Load() override;
    // Opens the leave question while the player may act; never lets the back key through.
    bool CanGoBack() override;
    void Clear() override;

    // Tutorial hooks.
    vornhald::Event<> ReadyForInteractionEvent;
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    const std::vector<engine::Ref<CardListItem>>& CardListItems() const;
    TextBtn* FightButton() const;
    engine::ScrollRect* CardsScrollRect() const override;

    // The guided dungeon scenario's view of the page's deck chooser.
    bool IsReadyForTutorial() const override { return _isReadyForInteraction; }
    vornhald::Event<>& ReadyForTutorialEvent() override { return ReadyForInteractionEvent; }
    std::vector<Card> DeckCards() const override;
    BaseBtn* DeckFightButton() const override;

    // True while the player may act: choosing, or fighting between two rounds.
    bool CanClick() const { return _canClick; }
    const std::vector<engine::Ref<CardItem>>& CardList() const { return _cardList; }
    BossView* BossContent() const;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void AnimateHide(SlideDirection direction) override;

private:
    static tasks::Task<void> LoadBossContent(engine::Ref<DungeonBattleScreen> self,
                                             std::shared_ptr<kestrune::BossLibItem> boss,
                                             std::shared_ptr<bool> showing);
    static tasks::Task<void> PlayRound(engine::Ref<DungeonBattleScreen> self,
                                       engine::Ref<CardItem> slot, std::shared_ptr<bool> showing);
    tasks::Task<void> PlayCardAttack(std::int32_t elementId, CardItem& slot);
    tasks::Task<void> PlayBossAttack(std::int32_t elementId, CardItem& slot);

    void UpdateBossHp();
    void OnFightClick();
    void OnCardClick(CardItem& slot);
    void ShowBossAttack();
    void RemoveElements();
    void ShowHighlight();
    void HideHighlight();
    void UnlockReadySlots();
    void EndRound();
    void OnWin();
    void OnWinRefused();
    void OnLose();
    void OnReplay();
    // Forgets the deck cards in the slots, before the model drops the battle they belong to.
    void ReleaseSlots();
    void LeaveToMap();
    void OnCloseClick();
    void OnInfoClick();
    void ShowCancelAlert(bool withCloseCallback);
    void LogEvent(kestrune::BattleArenaStatus status, bool withDeck, bool withBossHp,
                  bool withAttempt);
    void SetButtonsShown(bool shown);

    engine::Ref<engine::Image> _background;
    engine::Ref<engine::RectTransform> _backgroundSizer;
    engine::Ref<XpProgressbar> _hpProgressbar;
    engine::Ref<engine::Transform> _elementsPlace;
    std::shared_ptr<engine::Prefab> _elementTemplate;
    engine::Ref<engine::GameObject> _cardsContent;
    std::vector<engine::Ref<CardItem>> _cardList;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<DummyBtn> _infoBtn;
    engine::Ref<ChooseCardsPanel> _chooseCardsPanel;
    engine::Ref<TemptationAttack> _temptationAttack;
    engine::Ref<SubmissionAttack> _submissionAttack;
    engine::Ref<DominationAttack> _dominationAttack;
    engine::Ref<IntrigueAttack> _intrigueAttack;
    engine::Ref<SubmissionBossAttack> _submissionBossAttack;
    engine::Ref<TemptationBossAttack> _temptationBossAttack;
    engine::Ref<DominationBossAttack> _dominationBossAttack;
    engine::Ref<IntrigueBossAttack> _intrigueBossAttack;

    std::shared_ptr<DungeonController> _dungeonController;
    std::shared_ptr<kestrune::CharactersController> _charactersController;
    std::weak_ptr<PanelsManager> _panelsManager;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    std::shared_ptr<kestrune::AnalyticsService> _analyticsService;

    bool _isReadyForInteraction = false;
    std::int32_t _dungeonId = 0;
    const kestrune::DungeonLibItem* _currentDungeon = nullptr;
    std::shared_ptr<kestrune::BossLibItem> _bossLibItem;
    engine::Ref<BossView> _bossContent;
    std::vector<engine::Ref<UiElement>> _elements;
    bool _canClick = false;
    // Renewed by every load and dropped by Clear: what an earlier showing started changes
    // nothing any more.
    std::shared_ptr<bool> _showing;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
