/*
 * Runs a boss fight as a page on top of the battle state kept by the dungeon controller. Preload
 * and Load prepare the boss and the card chooser, OnFightClick fills the slots and starts the
 * battle, and a tapped card goes through OnCardClick to PlayRound. A round changes the model first
 * and then plays the animations, whose hit callbacks redraw HP from it; EndRound opens the next
 * round or hands over to OnWin or OnLose. Two fields guard the flow: _canClick blocks input
 * outside the player's turn, and _showing lets delayed work notice that its showing has ended.
 */
#include "ui/dungeons/DungeonBattleScreen.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BattleArenaEvent.h"
#include "content/drops/Drops.h"
#include "content/library/BossLibItem.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/BossView.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/dungeons/CardItem.h"
#include "ui/dungeons/CardListItem.h"
#include "ui/dungeons/ChooseCardsPanel.h"
#include "ui/dungeons/DominationAttack.h"
#include "ui/dungeons/DominationBossAttack.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/IntrigueAttack.h"
#include "ui/dungeons/IntrigueBossAttack.h"
#include "ui/dungeons/SubmissionAttack.h"
#include "ui/dungeons/SubmissionBossAttack.h"
#include "ui/dungeons/TemptationAttack.h"
#include "ui/dungeons/TemptationBossAttack.h"
#include "ui/dungeons/UiElement.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/hud/PanelsManager.h"
#include "ui/rewards/ChestBoxType.h"
#include "ui/windows/RequestFailedAlert.h"

#include <algorithm>
#include <exception>
#include <string>

#include <fmt/format.h>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

// Gives 0 when the library or the card's element is missing. The attack switches have no case for
// 0, so such a card still fights in the model but plays no attack animation.
std::int32_t ElementIdOf(const CharactersData::Character& card) {
    DungeonElementLibrary* elements = DungeonElementLibrary::Instance();
    const DungeonElementLibItem* element =
        elements != nullptr ? elements->GetByCharacterId(card.LibId) : nullptr;
    return element != nullptr ? element->id : 0;
}

engine::RectTransform* RectOf(CardItem& slot) {
    return slot.gameObject()->GetComponent<engine::RectTransform>();
}

}  // namespace

void DungeonBattleScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonBattleScreen>("DungeonBattleScreen");
}

void DungeonBattleScreen::Init(std::shared_ptr<DungeonController> dungeonController,
                               std::shared_ptr<kestrune::CharactersController> charactersController,
                               const std::shared_ptr<PanelsManager>& panelsManager,
                               std::shared_ptr<kestrune::PlayerController> playerController,
                               std::shared_ptr<kestrune::SettingsController> settingsController,
                               std::shared_ptr<kestrune::AnalyticsService> analyticsService) {
    _dungeonController = std::move(dungeonController);
    _charactersController = std::move(charactersController);
    _panelsManager = panelsManager;
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
}

// Has to run before Load, which hands _dungeonId to the card chooser and to the analytics event.
void DungeonBattleScreen::Preload(std::int32_t dungeonId) {
    _dungeonId = dungeonId;
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    _currentDungeon = dungeons != nullptr ? dungeons->GetItem(dungeonId) : nullptr;
}

void DungeonBattleScreen::Load() {
    Screen::Load();
    _isReadyForInteraction = false;
    // The pointer's identity marks this showing; the bool inside is not read. Delayed work keeps a
    // copy and compares it with the field, so a second Load makes the older copies differ even
    // though both hold true.
    _showing = std::make_shared<bool>(true);
    if (const auto panels = _panelsManager.lock()) {
        panels->LockEnergyPanel();
        panels->LockCurrencyPanels();
    }
    const auto* battle = _dungeonController ? _dungeonController->CurrentBattle.get() : nullptr;
    _bossLibItem = battle != nullptr ? battle->BossLib : nullptr;
    // Load does not wait for the boss art. The chooser and the HP bar are set up without it, and
    // later code checks _bossContent before using it.
    if (_bossLibItem)
        LoadBossContent(engine::Ref<DungeonBattleScreen>(this), _bossLibItem, _showing).Forget();
    UpdateBossHp();
    _cardsContent->SetActive(false);
    SetButtonsShown(false);
    engine::Ref<DungeonBattleScreen> self(this);
    // The callbacks hold a Ref and look the page up at the time of the click, so a chooser that
    // calls late finds null instead of a dangling pointer.
    _chooseCardsPanel->Init(
        ScreensManager, WindowsManager.get(), _dungeonController.get(), _charactersController.get(),
        _dungeonId,
        [self] {
            if (DungeonBattleScreen* screen = self.get()) screen->OnFightClick();
        },
        [self] {
            if (DungeonBattleScreen* screen = self.get()) screen->OnCloseClick();
        });
    _chooseCardsPanel->Show();
    // Input opens already while cards are being chosen, because OnCloseClick, CanGoBack and
    // OnInfoClick do nothing without this flag.
    _canClick = true;
    if (const auto panels = _panelsManager.lock()) panels->UnlockProfilePanel();
    LogEvent(BattleArenaStatus::Boss_prepair, false, false, false);
}

// Static, with its arguments held by value, because the coroutine may outlive the page. After
// every co_await both self and the showing must be tested again before a member is touched.
tasks::Task<void> DungeonBattleScreen::LoadBossContent(engine::Ref<DungeonBattleScreen> self,
                                                       std::shared_ptr<kestrune::BossLibItem> boss,
                                                       std::shared_ptr<bool> showing) {
    // The local shared pointer keeps the factory alive across both loads, even if the page goes
    // away in between.
    std::shared_ptr<ui::UiFactory> factory = self ? self->UiFactory : nullptr;
    if (!factory) co_return;
    try {
        std::shared_ptr<engine::GameObject> figure =
            co_await factory->GetDungeonBoss(*boss, self ? self->transform() : nullptr);
        // Clear leaves _showing null and a new Load replaces it, so the copy taken at the start
        // matches neither. A figure that arrives too late has no page to destroy it, so it is
        // destroyed here.
        if (!self || self->_showing != showing) {
            // The page moved on while the bundle loaded.
            if (figure) engine::Object::Destroy(figure);
            co_return;
        }
        if (figure) self->_bossContent = figure->GetComponent<BossView>();
        // The image stays hidden while its sprite loads and is shown again after the sprite and
        // size are set, so no earlier picture or wrong size appears in between.
        self->_background->gameObject()->SetActive(false);
        std::shared_ptr<engine::Sprite> backdrop =
            co_await factory->GetDungeonBossBackground(*boss);
        if (!self || self->_showing != showing) co_return;
        self->_background->SetSprite(backdrop);
        const engine::Rect sizer = self->_backgroundSizer->rect();
        // The backdrop is a square on the longer side, so it covers the area in either
        // orientation: a sizer of 1080 by 1920 gives 1920 by 1920.
        const float side = std::max(sizer.height, sizer.width);
        if (auto* rect = self->_background->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({side, side});
        self->_background->gameObject()->SetActive(true);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("DungeonBattleScreen: the boss {0} did not load: {1}", boss->id,
                                    error.what()));
    }
}

// Takes both numbers from the current state, so it can be called at any moment, including from a
// hit callback. With 150 of 600 HP the text is "150/600" and the bar stands at 0.25. Without a
// battle the HP counts as 0, and a maximum of 0 gives an empty bar instead of a division by zero.
void DungeonBattleScreen::UpdateBossHp() {
    const std::int32_t maxHp = _bossLibItem ? _bossLibItem->hp : 0;
    const auto* battle = _dungeonController ? _dungeonController->CurrentBattle.get() : nullptr;
    const std::int32_t hp = battle != nullptr ? battle->BossHp : 0;
    _hpProgressbar->SetText(fmt::format("{0}/{1}", hp, maxHp));
    const float value = maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
    _hpProgressbar->SetValue(value, true);
}

void DungeonBattleScreen::SetButtonsShown(bool shown) {
    _closeBtn->gameObject()->SetActive(shown);
    _infoBtn->gameObject()->SetActive(shown);
}

// The order matters here. The slots are filled before ShowHighlight, which searches them for the
// best card, and StartBattle comes before ShowBossAttack, which draws the battle's current attack.
void DungeonBattleScreen::OnFightClick() {
    if (!_dungeonController) return;
    LogEvent(BattleArenaStatus::Boss_start, true, true, true);
    auto& deck = _dungeonController->GetDeck();
    engine::Ref<DungeonBattleScreen> self(this);
    for (std::size_t i = 0; i < _cardList.size(); ++i) {
        CardItem* slot = _cardList[i].get();
        if (slot == nullptr) continue;
        // Slots that stay empty get the handler too; OnCardClick turns their taps away because
        // they have no data.
        slot->Init([self](CardItem& tapped) {
            if (DungeonBattleScreen* screen = self.get()) screen->OnCardClick(tapped);
        });
        // Slot i takes deck entry i. A deck of three in five slots leaves slots 3 and 4 empty.
        if (i >= deck.size()) {
            slot->SetEmpty();
            continue;
        }
        auto& deckCard = deck[i];
        slot->LoadData(deckCard);
        slot->LoadElement(ElementIdOf(deckCard.Character), deckCard.Attack);
        slot->UpdateHp(deckCard.Hp, _dungeonController->GetMaxCharacterHp(deckCard.Character));
    }
    _cardsContent->SetActive(true);
    SetButtonsShown(true);
    _hpProgressbar->gameObject()->SetActive(true);
    RemoveElements();
    _dungeonController->StartBattle();
    ShowBossAttack();
    ShowHighlight();
}

void DungeonBattleScreen::RemoveElements() {
    for (const auto& element : _elements) {
        if (element) engine::Object::Destroy(element->gameObject());
    }
    _elements.clear();
}

// The old view is removed before any check, so at most one element is shown, and none when there
// is no battle, no next attack or no template.
void DungeonBattleScreen::ShowBossAttack() {
    RemoveElements();
    const auto* battle = _dungeonController ? _dungeonController->CurrentBattle.get() : nullptr;
    if (battle == nullptr || !battle->CurrentBossAttack || !_elementTemplate) return;
    auto object = engine::Instantiate(*_elementTemplate, _elementsPlace.get());
    auto* element = object ? object->GetComponent<UiElement>() : nullptr;
    if (element == nullptr) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({ElementSize, ElementSize});
    element->Load(battle->CurrentBossAttack->element, battle->CurrentBossAttack->power);
    _elements.emplace_back(element);
}

// Matches the controller's choice to a slot by Character.Id and stops at the first match. It does
// not put out an earlier glow; PlayRound does that through HideHighlight before a new one is lit.
void DungeonBattleScreen::ShowHighlight() {
    if (!_dungeonController) return;
    const auto* best = _dungeonController->GetMostEffectiveCard();
    if (best == nullptr) return;
    for (const auto& slot : _cardList) {
        if (slot && slot->Data() != nullptr && slot->Data()->Character.Id == best->Character.Id) {
            slot->ShowLighting();
            return;
        }
    }
}

void DungeonBattleScreen::HideHighlight() {
    for (const auto& slot : _cardList) {
        if (slot) slot->HideLighting();
    }
}

// An empty slot is unlocked as well, and a tap on it ends in OnCardClick. Dead and waiting cards
// keep the lock that PlayRound put on the whole row.
void DungeonBattleScreen::UnlockReadySlots() {
    for (const auto& slot : _cardList) {
        if (slot && (slot->Data() == nullptr || (!slot->IsDead() && !slot->IsWait())))
            slot->UnlockBtn();
    }
}

// The state is tested again here and not left to the button locks alone. The showing is captured
// at the tap, so the round belongs to the page as the player saw it.
void DungeonBattleScreen::OnCardClick(CardItem& slot) {
    if (!_canClick || slot.Data() == nullptr || slot.IsWait() || slot.IsDead()) return;
    PlayRound(engine::Ref<DungeonBattleScreen>(this), engine::Ref<CardItem>(&slot), _showing)
        .Forget();
}

// Plays one exchange: the card's attack, the boss's answer, the waiting marks, then EndRound. Both
// halves are applied to the model before their animations, so the hit callbacks show HP that is
// already final. Each await is followed by a check that the page, the slot, the showing and the
// battle are still there; if one is gone, the round stops without touching the screen.
tasks::Task<void> DungeonBattleScreen::PlayRound(engine::Ref<DungeonBattleScreen> self,
                                                 engine::Ref<CardItem> slot,
                                                 std::shared_ptr<bool> showing) {
    DungeonBattleScreen* screen = self.get();
    if (screen == nullptr || !slot || !screen->_dungeonController) co_return;
    // Cleared before the first await, so a second tap cannot start another round while this one
    // plays. EndRound sets it again for the next round, and OnReplay after a defeat.
    screen->_canClick = false;
    if (const auto panels = screen->_panelsManager.lock()) panels->LockProfilePanel();
    for (const auto& each : screen->_cardList) {
        if (each) each->LockBtn();
    }
    screen->HideHighlight();

    // A borrowed reference that relies on the page holding the controller. The checks after the
    // awaits therefore test self first and reach model.CurrentBattle last.
    DungeonController& model = *screen->_dungeonController;
    // A copy, because the fighter is needed again after the animation, when the slot may hold
    // other data or none.
    const CharactersData::Character fighter = slot->Data()->Character;
    model.CardAttack(*slot->Data());
    co_await screen->PlayCardAttack(ElementIdOf(fighter), *slot);
    // A page that went (or moved on to another showing) plays no more of this round.
    if (!self || !slot || self->_showing != showing || !model.CurrentBattle) co_return;

    // Read before BossAttack changes the model, so the animation uses the element of the attack
    // being made. The battle result is not checked between the two halves: the boss's turn runs
    // even after a hit that emptied its HP, and EndRound decides afterwards.
    const auto attack = model.CurrentBattle->CurrentBossAttack;
    model.BossAttack(fighter);
    if (self->_bossContent) self->_bossContent->PlayAttack(0.0f);
    co_await self->PlayBossAttack(attack ? attack->element : 0, *slot);
    if (!self || !slot || self->_showing != showing || !model.CurrentBattle) co_return;
    screen = self.get();

    if (DungeonController::DeckCharacter* card = slot->Data()) {
        // What the animation showed at its hits, also when it had none to show.
        slot->UpdateHp(card->Hp, model.GetMaxCharacterHp(card->Character));
    }
    // The card that fought now sits out until the others have had their turn.
    slot->UpdateWaitState(true);
    // A cycle ends when no filled slot can still act. With one empty slot, one dead card and three
    // living ones, the third living card to fight completes it; the marks are then cleared and the
    // three may fight again. This must come before UnlockReadySlots, which would otherwise find
    // every card waiting and leave the player nothing to tap.
    const bool cycleDone = std::all_of(
        screen->_cardList.begin(), screen->_cardList.end(), [](const engine::Ref<CardItem>& each) {
            return !each || each->Data() == nullptr || each->IsWait() || each->IsDead();
        });
    if (cycleDone) {
        for (const auto& each : screen->_cardList) {
            if (each) each->UpdateWaitState(false);
        }
    }
    screen->UnlockReadySlots();
    screen->UpdateBossHp();
    screen->EndRound();
}

// Picks the animation by the card's element and returns when it has finished. An unknown element
// or an unbound animation returns at once; the model already holds the damage, and PlayRound
// refreshes the HP bar at the end.
tasks::Task<void> DungeonBattleScreen::PlayCardAttack(std::int32_t elementId, CardItem& slot) {
    engine::Ref<DungeonBattleScreen> self(this);
    // Called by the animation at its moment of impact, which may come after the page has gone, so
    // it looks the page up again through the Ref.
    const auto bossDamage = [self] {
        DungeonBattleScreen* screen = self.get();
        if (screen == nullptr) return;
        if (screen->_bossContent) screen->_bossContent->PlayDamage(0.0f);
        screen->UpdateBossHp();
    };
    engine::RectTransform* rect = RectOf(slot);
    switch (elementId) {
        case 1:
            if (!_temptationAttack) break;
            _temptationAttack->Load(rect, bossDamage);
            co_await _temptationAttack->Play();
            break;
        case 2:
            if (!_intrigueAttack) break;
            _intrigueAttack->Load(bossDamage);
            co_await _intrigueAttack->Play();
            break;
        case 3:
            if (!_dominationAttack) break;
            _dominationAttack->Load(rect, bossDamage);
            co_await _dominationAttack->Play();
            break;
        case 4:
            if (!_submissionAttack) break;
            _submissionAttack->Load(rect, bossDamage);
            co_await _submissionAttack->Play();
            break;
        default: break;
    }
}

// The counterpart of PlayCardAttack, with the slot as the target. Element 0, which PlayRound
// passes when the battle has no attack, plays nothing.
tasks::Task<void> DungeonBattleScreen::PlayBossAttack(std::int32_t elementId, CardItem& slot) {
    engine::Ref<DungeonBattleScreen> self(this);
    engine::Ref<CardItem> target(&slot);
    // The slot may be emptied while the animation runs, so its data is tested at the hit and not
    // when the callback is made. HP is read at that moment too, after BossAttack has been applied.
    const auto cardDamage = [self, target] {
        DungeonBattleScreen* screen = self.get();
        CardItem* card = target.get();
        if (screen == nullptr || card == nullptr || card->Data() == nullptr ||
            !screen->_dungeonController)
            return;
        card->PlayDamage(0.0f);
        card->UpdateHp(card->Data()->Hp,
                       screen->_dungeonController->GetMaxCharacterHp(card->Data()->Character));
    };
    engine::RectTransform* rect = RectOf(slot);
    switch (elementId) {
        case 1:
            if (!_temptationBossAttack) break;
            _temptationBossAttack->Load(rect, cardDamage);
            co_await _temptationBossAttack->Play();
            break;
        case 2:
            if (!_intrigueBossAttack) break;
            _intrigueBossAttack->Load(rect, cardDamage);
            co_await _intrigueBossAttack->Play();
            break;
        case 3:
            if (!_dominationBossAttack) break;
            _dominationBossAttack->Load(rect, cardDamage);
            co_await _dominationBossAttack->Play();
            break;
        case 4:
            if (!_submissionBossAttack) break;
            _submissionBossAttack->Load(rect, cardDamage);
            co_await _submissionBossAttack->Play();
            break;
        default: break;
    }
}

// A result of 1 is a win and -1 a defeat; any other value continues the fight. After a win or
// defeat _canClick stays false, so the page ignores taps beneath the result window. PlayRound has
// already made sure that the controller exists.
void DungeonBattleScreen::EndRound() {
    switch (_dungeonController->CheckBattleResult()) {
        case 1: OnWin(); break;
        case -1: OnLose(); break;
        default:
            // NewRound goes first, because ShowBossAttack and ShowHighlight both draw what the
            // controller holds for the coming round.
            _dungeonController->NewRound();
            ShowBossAttack();
            _canClick = true;
            if (const auto panels = _panelsManager.lock()) panels->UnlockProfilePanel();
            ShowHighlight();
            break;
    }
}

// The win window waits for BossComplete to succeed; a failure goes to OnWinRefused instead. The
// dungeon id is copied into the callbacks, since a later Preload may change the field before they
// run.
void DungeonBattleScreen::OnWin() {
    engine::Ref<DungeonBattleScreen> self(this);
    const std::shared_ptr<bool> showing = _showing;
    const std::int32_t dungeonId = _dungeonId;
    _dungeonController->BossComplete(
        dungeonId, _dungeonController->GetBossIndex(dungeonId),
        [self, showing, dungeonId](const Drops& drops) {
            DungeonBattleScreen* screen = self.get();
            if (screen == nullptr || screen->_showing != showing) return;
            screen->LogEvent(BattleArenaStatus::Boss_complete, true, true, true);
            if (!screen->WindowsManager) return;
            screen->WindowsManager->ShowDungeonWin(
                [self, showing, dungeonId] {
                    DungeonBattleScreen* won = self.get();
                    if (won == nullptr || won->_showing != showing || !won->_dungeonController)
                        return;
                    won->ReleaseSlots();
                    won->_dungeonController->WinBattle();
                    won->_dungeonController->CheckDungeonComplete(
                        dungeonId, [self](bool isComplete, const Drops* reward) {
                            DungeonBattleScreen* done = self.get();
                            if (done == nullptr) return;
                            // The chest window needs both a completed dungeon and a reward.
                            // LeaveToMap follows in either case.
                            if (isComplete && reward != nullptr && done->WindowsManager) {
                                done->WindowsManager->ShowChestReward(
                                    std::make_shared<Drops>(*reward),
                                    static_cast<int>(ChestBoxType::None), nullptr, false);
                            }
                            done->LeaveToMap();
                        });
                },
                drops);
        },
        [self, showing] {
            DungeonBattleScreen* screen = self.get();
            if (screen != nullptr && screen->_showing == showing) screen->OnWinRefused();
        });
}

// Takes the place of the win window, so the slots are still filled and the battle is still open
// when it starts; both are given up here.
void DungeonBattleScreen::OnWinRefused() {
    // The server did not count the win (the league's time may be over): the fight ends as a
    // left one, the map shows the progress the server has now, and the player hears why.
    if (!_dungeonController) return;
    ReleaseSlots();
    _dungeonController->CancelBattle();
    _dungeonController->GetDungeonsInfo();
    LeaveToMap();
    if (WindowsManager) ShowRequestFailedAlert(*WindowsManager);
}

void DungeonBattleScreen::OnLose() {
    LogEvent(BattleArenaStatus::Boss_failed, true, true, true);
    if (!WindowsManager) return;
    engine::Ref<DungeonBattleScreen> self(this);
    const std::shared_ptr<bool> showing = _showing;
    const std::int32_t bossId = _bossLibItem ? _bossLibItem->id : 0;
    // The battle stays open while the window waits for the player. LoseBattle runs in the leave
    // callback alone, because OnReplay needs CurrentBattle to restart.
    WindowsManager->ShowDungeonLose(
        ScreensManager, _dungeonId, bossId,
        [self, showing] {
            DungeonBattleScreen* screen = self.get();
            if (screen == nullptr || screen->_showing != showing || !screen->_dungeonController)
                return;
            screen->ReleaseSlots();
            screen->_dungeonController->LoseBattle();
            screen->LeaveToMap();
        },
        [self, showing] {
            DungeonBattleScreen* screen = self.get();
            if (screen == nullptr || screen->_showing != showing) return;
            screen->OnReplay();
        },
        Drops());
}

// Continues in the same showing with the same slots, so nothing is loaded again. RestartBattle
// comes first because everything after it redraws from the model. UnlockReadySlots asks each slot
// whether it is dead, so the new HP is handed over before it.
void DungeonBattleScreen::OnReplay() {
    if (!_dungeonController || !_dungeonController->CurrentBattle) return;
    _dungeonController->RestartBattle();
    UpdateBossHp();
    for (const auto& slot : _cardList) {
        if (!slot || slot->Data() == nullptr) continue;
        slot->UpdateHp(slot->Data()->Hp,
                       _dungeonController->GetMaxCharacterHp(slot->Data()->Character));
    }
    ShowBossAttack();
    _canClick = true;
    if (const auto panels = _panelsManager.lock()) panels->UnlockProfilePanel();
    UnlockReadySlots();
    LogEvent(BattleArenaStatus::Team_resurrection, true, false, true);
}

void DungeonBattleScreen::ReleaseSlots() {
    HideHighlight();
    for (const auto& slot : _cardList) {
        if (!slot) continue;
        slot->Clear();
        slot->LockBtn();
    }
}

void DungeonBattleScreen::LeaveToMap() {
    _canClick = false;
    if (ScreensManager != nullptr)
        ScreensManager->SwitchToDungeon(_dungeonId, SlideDirection::Right);
}

void DungeonBattleScreen::OnCloseClick() {
    if (_canClick) ShowCancelAlert(true);
}

// Returns true with or without the question: a back press during a round opens nothing.
bool DungeonBattleScreen::CanGoBack() {
    if (_canClick) ShowCancelAlert(false);
    return true;
}

// Leaving happens in the confirm callback; turning the question down leaves the battle and the
// slots as they were. The flag decides whether the window gets a callable that does nothing or an
// empty Action, which it can tell apart.
void DungeonBattleScreen::ShowCancelAlert(bool withCloseCallback) {
    if (!WindowsManager) return;
    engine::Ref<DungeonBattleScreen> self(this);
    const std::shared_ptr<bool> showing = _showing;
    Window::Action onClose;
    if (withCloseCallback) onClose = [] {};
    WindowsManager->ShowDungeonCancelAlert(
        [self, showing] {
            DungeonBattleScreen* screen = self.get();
            if (screen == nullptr || screen->_showing != showing || !screen->_dungeonController)
                return;
            screen->ReleaseSlots();
            screen->_dungeonController->CancelBattle();
            screen->LeaveToMap();
        },
        std::move(onClose));
}

void DungeonBattleScreen::OnInfoClick() {
    if (_canClick && WindowsManager) WindowsManager->ShowDungeonInfo(nullptr);
}

// Each flag adds one part of the battle state. A part left out goes as an empty deck or as 0, so a
// boss HP of 0 can also mean that it was not requested or that no battle was open. The boss index
// is sent one higher: index 0 is reported as 1.
void DungeonBattleScreen::LogEvent(BattleArenaStatus status, bool withDeck, bool withBossHp,
                                   bool withAttempt) {
    if (!_analyticsService || !_dungeonController) return;
    std::vector<BattleArenaEvent::DeckCard> cards;
    if (withDeck) {
        for (const auto& card : _dungeonController->GetDeck())
            cards.push_back({card.Character.LibId, card.Attack, card.Hp});
    }
    const auto* battle = _dungeonController->CurrentBattle.get();
    const std::int32_t bossHp = withBossHp && battle != nullptr ? battle->BossHp : 0;
    const std::int32_t attempt = withAttempt ? _dungeonController->GetAttempt() : 0;
    _analyticsService->LogEvent(BattleArenaEvent(
        _playerController.get(), _settingsController.get(), status,
        _dungeonController->GetBossIndex(_dungeonId) + 1, _dungeonId, cards, bossHp, attempt));
}

void DungeonBattleScreen::AttachListeners() {
    Screen::AttachListeners();
    DetachListeners();
    // The lambdas hold a raw this, so they must be removed before the page goes. Each handle is
    // stored beside its button so that DetachListeners can remove exactly that listener.
    if (_closeBtn)
        _listeners.emplace_back(_closeBtn, _closeBtn->AddListener([this] { OnCloseClick(); }));
    if (_infoBtn)
        _listeners.emplace_back(_infoBtn, _infoBtn->AddListener([this] { OnInfoClick(); }));
}

void DungeonBattleScreen::DetachListeners() {
    Screen::DetachListeners();
    for (auto& [button, handle] : _listeners) {
        // The Ref is null if the button was destroyed first; its handle is then simply dropped.
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void DungeonBattleScreen::ShowAnimationComplete() {
    // Set before the event is raised, so a handler that asks IsReadyForInteraction already gets
    // true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    Screen::ShowAnimationComplete();
}

void DungeonBattleScreen::AnimateHide(SlideDirection direction) {
    Screen::AnimateHide(direction);
    _isReadyForInteraction = false;
}

void DungeonBattleScreen::Clear() {
    Screen::Clear();
    // Ends the showing for all pending work: the copies held by coroutines and window callbacks no
    // longer equal the field, so they return at their next check.
    _showing.reset();
    _canClick = false;
    // The session's HUD may be gone already: at shutdown the session is disposed before its pages.
    if (const auto panels = _panelsManager.lock()) {
        // Undoes the locks from Load. The profile panel is included because PlayRound locks it,
        // and a round cut off here never reaches the unlock in EndRound.
        panels->UnlockEnergyPanel();
        panels->UnlockCurrencyPanels();
        panels->UnlockProfilePanel();
    }
    RemoveElements();
    if (_chooseCardsPanel) _chooseCardsPanel->Clear();
    // The boss figure was created at run time for this showing and is not part of the page's
    // template, so the whole object is destroyed and not just emptied. The next Load brings its
    // own.
    if (_bossContent) engine::Object::Destroy(_bossContent->gameObject());
    _bossContent = nullptr;
    for (const auto& slot : _cardList) {
        if (slot) slot->Clear();
    }
    if (_background) _background->SetSprite(nullptr);
}

// This and the other accessors that forward to the chooser do not test the reference, so they may
// be used only once Bind has filled it.
const std::vector<engine::Ref<CardListItem>>& DungeonBattleScreen::CardListItems() const {
    return _chooseCardsPanel->CardListItems();
}

BossView* DungeonBattleScreen::BossContent() const { return _bossContent.get(); }

TextBtn* DungeonBattleScreen::FightButton() const { return _chooseCardsPanel->FightButton(); }

engine::ScrollRect* DungeonBattleScreen::CardsScrollRect() const {
    return _chooseCardsPanel->CardsScrollRect();
}

// The strings are the field names in the template and must match it exactly. The order in
// "_cardList" matters, as OnFightClick pairs slots with deck entries by index. "_elementTemplate"
// is bound as an asset because ShowBossAttack makes copies of it.
void DungeonBattleScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_background", _background);
    binder.Reference("_backgroundSizer", _backgroundSizer);
    binder.Reference("_hpProgressbar", _hpProgressbar);
    binder.Reference("_elementsPlace", _elementsPlace);
    binder.Asset("_elementTemplate", _elementTemplate);
    binder.Reference("_cardsContent", _cardsContent);
    binder.References("_cardList", _cardList);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_infoBtn", _infoBtn);
    binder.Reference("_chooseCardsPanel", _chooseCardsPanel);
    binder.Reference("_temptationAttack", _temptationAttack);
    binder.Reference("_submissionAttack", _submissionAttack);
    binder.Reference("_dominationAttack", _dominationAttack);
    binder.Reference("_intrigueAttack", _intrigueAttack);
    binder.Reference("_submissionBossAttack", _submissionBossAttack);
    binder.Reference("_temptationBossAttack", _temptationBossAttack);
    binder.Reference("_dominationBossAttack", _dominationBossAttack);
    binder.Reference("_intrigueBossAttack", _intrigueBossAttack);
}

// Builds a new list on each call, with CanSelect as it stands at that moment. Missing items are
// skipped, so positions can differ from CardListItems: if item 1 is gone, item 2 comes back at
// position 1.
std::vector<IShowMeHowDeckChooser::Card> DungeonBattleScreen::DeckCards() const {
    std::vector<Card> cards;
    for (const engine::Ref<CardListItem>& item : CardListItems()) {
        if (!item) continue;
        cards.push_back({item->Button(), item->gameObject()->GetComponent<engine::RectTransform>(),
                         item->CanSelect()});
    }
    return cards;
}

BaseBtn* DungeonBattleScreen::DeckFightButton() const { return FightButton(); }

}  // namespace kestrune::ui
