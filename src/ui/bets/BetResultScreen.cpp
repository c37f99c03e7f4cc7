/*
 * Shows how a finished battle ended: both cards, the winner's highlight, the player's drops and
 * how the bets were split. Init and Preload hand over the services, the battle id and the drops;
 * Load then asks for the battle, and the reply fills the screen through OnBattleInfo. A shared
 * token made in Load and dropped in Clear tells late replies and picture loads that their showing
 * is over. Listeners, frame runs and drop items are set up and taken down in matching pairs.
 */
#include "ui/bets/BetResultScreen.h"

#include "app/UiScaler.h"
#include "content/cache/CacheContainer.h"
#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "ui/bets/BattleGameController.h"
#include "ui/bets/BetResultAnimation.h"
#include "ui/bets/IBetResultWindows.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/ScreensManager.h"
#include "ui/rewards/UiDrop.h"
#include "ui/widgets/FrameRun.h"

#include <utility>

#include <fmt/format.h>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

}  // namespace

void BetResultScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<BetResultScreen>("BetResultScreen");
}

// A missing scaler means no reaction to size changes, and missing windows mean that the look
// buttons do nothing. The windows pointer is not owned and must stay valid while the screen can be
// clicked.
void BetResultScreen::Init(std::shared_ptr<kestrune::UiScaler> uiScaler,
                           std::shared_ptr<IBattleGameController> gameController,
                           IBetResultWindows* windows) {
    _uiScaler = std::move(uiScaler);
    _gameController = std::move(gameController);
    _windows = windows;
}

// Must come before Load, which sends the battle id; the drops wait here until the battle's reply
// arrives.
void BetResultScreen::Preload(const std::string& battleId, const std::vector<ResponseDrop>& drops) {
    _battleId = battleId;
    _dropsResult = drops;
}

// Falls back to a controller built over the session's own when Init gave none, and keeps it for
// later calls. The result is still null when neither exists, so callers have to check.
std::shared_ptr<IBattleGameController> BetResultScreen::Game() {
    if (!_gameController && GameController) {
        _gameController = std::make_shared<BattleGameController>(GameController.get());
    }
    return _gameController;
}

void BetResultScreen::Load() {
    Screen::Load();
    AdjustResolution();
    _cards.Prepare();
    // A fresh token per Load: replacing the old one expires the weak pointers of an earlier
    // showing, so its late reply cannot fill this one.
    _showing = std::make_shared<bool>(true);
    const std::shared_ptr<IBattleGameController> game = Game();
    if (!game) return;
    const std::weak_ptr<bool> showing = _showing;
    game->GetBattleInfo(_battleId, [this, showing](const kestrune::ResponseBattle& battle) {
        // Tested before the object is touched, because the reply may come after Clear.
        if (showing.expired()) return;
        OnBattleInfo(battle);
    });
}

void BetResultScreen::OnBattleInfo(const kestrune::ResponseBattle& battle) {
    // Two cards are needed to fill the two sides. With fewer, the screen stops here and shows
    // neither rewards nor bets.
    if (!battle.cards || battle.cards->size() < 2) {
        Debug::LogWarning("BetResultScreen: battle " + battle.id + " has fewer than two cards");
        return;
    }
    // The order in the reply decides the sides: first card left, second right. Both must be stored
    // before ShowBets, which matches the bets against their ids.
    _char1 = (*battle.cards)[0];
    _char2 = (*battle.cards)[1];
    LoadPicture(true, _char1.currentGeneration.image);
    LoadPicture(false, _char2.currentGeneration.image);
    if (_animationController) {
        // A winner id that matches neither card leaves both sides at rest.
        if (battle.winner == _char1.id) {
            _animationController->ShowLeftAnimWinner();
        } else if (battle.winner == _char2.id) {
            _animationController->ShowRightAnimWinner();
        }
    }
    _cards.left.age->SetText(BattleCardPair::AgeText(_char1.age));
    _cards.right.age->SetText(BattleCardPair::AgeText(_char2.age));
    LoadRewards();
    ShowBets(battle);
}

void BetResultScreen::LoadPicture(bool left, const std::string& image) {
    CharacterLoader* loader = left ? _cards.left.loader.get() : _cards.right.loader.get();
    ParallaxImage* target = left ? _cards.left.image.get() : _cards.right.image.get();
    loader->Play();
    // A card without a picture keeps its spinner.
    if (image.empty()) return;
    const std::weak_ptr<bool> showing = _showing;
    const engine::Ref<CharacterLoader> spinner(loader);
    target->Load(image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat,
                 [showing, spinner] {
                     // The picture may finish after the screen was cleared or the spinner
                     // destroyed, so both are tested before the spinner is stopped.
                     if (showing.expired() || !spinner) return;
                     spinner->Stop();
                 });
}

void BetResultScreen::LoadRewards() {
    kestrune::Drops drops;
    drops.LoadFromServer(_dropsResult);
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        // Card drops are left out of this list; the other kinds get an item.
        if (!item || item->type == static_cast<std::int32_t>(EDropType::CARDS)) continue;
        if (!_dropTemplate) break;
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(*_dropTemplate, _dropLayout.get());
        const engine::Ref<UiDrop> view = object->GetComponent<UiDrop>();
        if (!view) continue;
        // Recorded before the picture is requested, so that Clear can destroy the item even if the
        // picture has not come yet.
        _dropItems.push_back(view);
        if (!UiFactory) continue;
        const std::string count = std::to_string(item->value);
        item->GetSmallPreview(*UiFactory, [view, count](std::shared_ptr<engine::Sprite> sprite) {
            // The icon and the count are set together once the sprite arrives, and by then the
            // item may already be destroyed.
            if (view) view->Load(std::move(sprite), count);
        });
    }
    // Done once after the loop, so that the new items are laid out at once instead of at the next
    // layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_battleLayout.get());
}

void BetResultScreen::ShowBets(const kestrune::ResponseBattle& battle) {
    std::int32_t left = 0;
    std::int32_t right = 0;
    if (battle.bets) {
        for (const ResponseBet& bet : *battle.bets) {
            // Bets on a card other than these two count for neither side and do not enter the
            // total.
            if (bet.cardId == _char1.id) {
                left += bet.count;
            } else if (bet.cardId == _char2.id) {
                right += bet.count;
            }
        }
    }
    // Without bets on either card the bar stays empty and the right card takes the rest.
    const float share = left + right > 0
                            ? static_cast<float>(left) / static_cast<float>(left + right)
                            : 0.0f;
    const float percent = 100.0f * share;
    // The fraction is cut off and the right side takes the remainder, so the two labels add up to
    // 100. With 2 bets left and 1 right the share is 0.667, which gives 66% and 34%, while the bar
    // keeps the exact share.
    const auto leftPercent = static_cast<std::int32_t>(percent);
    if (_progressbar) _progressbar->SetValue(share);
    _leftPercent->SetText(fmt::format("{0}%", leftPercent));
    _rightPercent->SetText(fmt::format("{0}%", 100 - leftPercent));
}

// Load calls this before it asks for the battle, so the highlight finds the right width when it
// starts. It runs again when the scaler reports a size change.
void BetResultScreen::AdjustResolution() {
    const bool isWide = _cards.AdjustResolution();
    if (_animationController) _animationController->AdjustResolution(isWide);
}

void BetResultScreen::OnSwipe(Swipe direction) {
    Screen::OnSwipe(direction);
    if (ScreensManager == nullptr) return;
    switch (direction) {
        case Swipe::Right:
            ScreensManager->SwitchToCollections(SlideDirection::Right,
                                                ICollectionsScreen::ECollectionTab::Characters);
            break;
        case Swipe::Left:
            ScreensManager->SwitchToEvents(SlideDirection::Left, IEventsScreen::EEventsTab::Bets);
            break;
        default: break;
    }
}

void BetResultScreen::OnBackClick() {
    if (ScreensManager == nullptr) return;
    // Leads to the same place as a swipe to the right.
    ScreensManager->SwitchToCollections(SlideDirection::Right,
                                        ICollectionsScreen::ECollectionTab::Characters);
}

void BetResultScreen::OnLookClick(bool left) {
    if (_windows != nullptr) _windows->ShowCharacterInfo(left ? _char1 : _char2, "bet_result");
}

// The frame runs wait until the screen has finished appearing; Hide disposes of them again.
void BetResultScreen::ShowAnimationComplete() {
    Screen::ShowAnimationComplete();
    _cards.ShowFrameRuns();
}

void BetResultScreen::Hide(SlideDirection direction) {
    Screen::Hide(direction);
    _cards.DisposeFrameRuns();
}

void BetResultScreen::Clear() {
    // Goes first, so that replies still on their way find the token expired while the rest is
    // taken down.
    _showing.reset();
    _cards.Dispose();
    for (const engine::Ref<UiDrop>& item : _dropItems) {
        // Destroys the whole game object, not just the UiDrop component. The list is emptied
        // afterwards, so the next Load does not meet old items.
        if (item) engine::Object::Destroy(item->gameObject());
    }
    _dropItems.clear();
    if (_animationController) _animationController->ResetAllDataAnimWinner();
    Screen::Clear();
}

void BetResultScreen::AttachListeners() {
    _backBtnHandle = _backBtn->AddListener([this] { OnBackClick(); });
    _cards.AttachLooks([this](bool left) { OnLookClick(left); });
    // The scaler has to be there by now: one handed to Init later is not subscribed until the
    // listeners are attached again.
    if (_uiScaler) {
        _rectDimensionsChanged =
            _uiScaler->OnRectDimensionsChanged.Subscribe([this] { AdjustResolution(); });
    }
}

void BetResultScreen::DetachListeners() {
    _backBtn->RemoveListener(_backBtnHandle);
    _cards.DetachLooks();
    _rectDimensionsChanged.Dispose();
}

void BetResultScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_backBtn", _backBtn);
    _cards.Bind(binder);
    binder.Reference("_battleLayout", _battleLayout);
    binder.Reference("_dropLayout", _dropLayout);
    binder.Asset("_dropTemplate", _dropTemplate);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_leftPercent", _leftPercent);
    binder.Reference("_rightPercent", _rightPercent);
    binder.Reference("_animationController", _animationController);
}

}  // namespace kestrune::ui
