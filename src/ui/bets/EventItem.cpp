/*
 * Fills one row of the events list from a server event, animates its appearance and reacts to a
 * tap. Init stores the event and services, clears what the previous event left, then picks a row
 * kind by event type; that step sets the icon, title, background and side blocks and starts
 * loading the card pictures. Reward views are added afterwards from the event's drop. The canvas
 * groups chosen while filling are shared state: ShowAnimation fades just those, so it has to come
 * after Init. A tap opens the window matching the event type and logs it, and Clear hides the
 * parts and removes the reward views.
 */
#include "ui/bets/EventItem.h"

#include "app/UiRectUtil.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/EventsMessageActionEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/drops/ModifierPartDropItem.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/InGameEventLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "server/game/EEventType.h"
#include "ui/bets/IEventsWindows.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/rewards/UiDrop.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Length of the icon, title and side block fades and of the rewards' scale-up in ShowAnimation.
// The fades are placed to end together with the row's growth, so a show duration below this value
// would start them before the row itself.
constexpr float kFadeDuration = 0.255f;
// Gap between the end of the row's growth and the start of the rewards' scale-up.
constexpr float kDropsDelay = 0.085f;

// Null both without a library and without a current locale, so callers have one pointer to test.
const LocaleLibData* CurrentLocale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// With the label "Age" and age 5 the text is "Age 5". Without a locale the label is empty and the
// space stays in front of the number.
std::string AgeText(std::int32_t age) {
    const LocaleLibData* locale = CurrentLocale();
    return (locale != nullptr ? locale->shared.age : std::string()) + " " + std::to_string(age);
}

// Callers turn a null record into an empty title or description, so a row can still be filled
// without the library.
const InGameEventLibItem* InGameEvent(std::int32_t id) {
    InGameEventLibrary* library = InGameEventLibrary::Instance();
    return library != nullptr ? library->GetItem(id) : nullptr;
}

// Every "{level}" of a library text replaced by the number; the text is never a format.
std::string WithLevel(std::string text, std::int32_t level) {
    static const std::string kToken = "{level}";
    const std::string value = std::to_string(level);
    // The search resumes after the inserted number, so replaced text is not scanned again.
    // "{level} of {level}" with 7: the match at 0 becomes "7", the search goes on from 1, finds
    // the second token at 5 and ends with "7 of 7".
    for (std::size_t at = text.find(kToken); at != std::string::npos;
         at = text.find(kToken, at + value.size())) {
        text.replace(at, kToken.size(), value);
    }
    return text;
}

// The place of the tap's analytics: the event type's name.
std::string EventTypeName(std::int32_t type) {
    // A value without a case falls out of the switch and is returned as digits, so a new event
    // type needs a case here to be logged by name.
    switch (static_cast<EEventType>(type)) {
        case EEventType::RecoveryDone: return "RecoveryDone";
        case EEventType::ModificationDone: return "ModificationDone";
        case EEventType::BattleDone: return "BattleDone";
        case EEventType::CardAdd: return "CardAdd";
        case EEventType::CardBurned: return "CardBurned";
        case EEventType::CardDeleted: return "CardDeleted";
        case EEventType::CardManualSwitch: return "CardManualSwitch";
        case EEventType::BetWinner: return "BetWinner";
        case EEventType::BetLoser: return "BetLoser";
        case EEventType::BetReward: return "BetReward";
        case EEventType::UserLevelUp: return "UserLevelUp";
        case EEventType::CharLevelUp: return "CharLevelUp";
        case EEventType::SelectCards: return "SelectCards";
        case EEventType::SelectCardsChange: return "SelectCardsChange";
        case EEventType::InstantModificationReady: return "InstantModificationReady";
        case EEventType::WeekQuestProgress: return "WeekQuestProgress";
    }
    return std::to_string(type);
}

void SetPartActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

// Red, green and blue are read back and kept, so a tinted graphic fades without losing its tint.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

void EventItem::RegisterComponent() { engine::ComponentRegistry::Register<EventItem>("EventItem"); }

// Works on a fresh view and on a recycled one. The row kinds switch on the parts they need and do
// not hide the others, so they rely on the Clear below; without it a level-up plate could stay
// visible in a bet row.
void EventItem::Init(IEventsWindows* windowsManager, engine::Camera* mainCamera,
                     std::shared_ptr<UiFactory> uiFactory, const kestrune::ResponseEvent& data,
                     kestrune::AnalyticsService* analyticsService,
                     kestrune::PlayerController* playerController,
                     kestrune::SettingsController* settingsController) {
    _windowsManager = windowsManager;
    _mainCamera = mainCamera;
    _uiFactory = std::move(uiFactory);
    _data = data;
    _analyticsService = analyticsService;
    _playerController = playerController;
    _settingsController = settingsController;
    Clear();
    // A recycled view may have been left at the start of a show animation that never ran (or
    // was cut): every fill starts from the whole row, and the list resets it again when it
    // animates the row.
    RestoreShownState();

    switch (static_cast<EEventType>(_data->type)) {
        case EEventType::ModificationDone: SetModificationRow(); break;
        case EEventType::BattleDone: {
            // A zero userId is logged, but the row is still filled and the comparison below runs
            // against 0.
            if (_data->userId == 0) engine::Log::Error("EventItem :: userId is 0");
            // Checked here because the winner is dereferenced right below, before SetBattleRow is
            // entered. This return also skips the listeners, the rewards and the back, while a
            // failed check inside SetBetRow comes back to those steps.
            if (!CheckBattleData()) return;
            const kestrune::ResponseChar* winner = Winner();
            // The event's winner is a card id, so the card is found first and its userId compared:
            // if the winning card has userId 12 and the event has userId 12, the row shows a win.
            SetBattleRow(winner->userId == _data->userId);
            break;
        }
        case EEventType::CardManualSwitch: SetSwitchRow(); break;
        case EEventType::BetWinner: SetBetRow(true); break;
        case EEventType::BetLoser: SetBetRow(false); break;
        case EEventType::UserLevelUp: SetUserLevelUpRow(); break;
        case EEventType::CharLevelUp: SetCharLevelUpRow(); break;
        // A type without a row kind still gets its listener, rewards and back. A tap on it opens
        // no window but still reaches analytics when a service is set.
        default:
            engine::Log::Error("Event with type " + std::to_string(_data->type) +
                               " not implemented.");
            break;
    }
    AttachListeners();
    LoadDrop();
    SetBodyBack(_bgItem);
}

// --- Row kinds ------------------------------------------------------------------------------

void EventItem::SetBetRow(bool won) {
    if (!CheckBattleData()) return;
    SetIcon(won ? _betWinIcon : _betLoseIcon);
    SetArenaBackPattern(_data->arenaId);
    SetTitle(won ? InGameEventLibrary::BetWin : InGameEventLibrary::BetLose);
    // The left side shows the card the row is about. With cards A and B and winner B, a won bet
    // gives B left and A right, a lost one A left and B right. CheckBattleData has made sure that
    // both lookups find a card.
    const kestrune::ResponseChar* left = won ? Winner() : FirstOtherThan(_data->winner);
    const kestrune::ResponseChar* right = FirstOtherThan(left->id);
    ShowCardBlock(_left, true);
    ShowCardBlock(_right, false);
    LoadingChars(left, right, true);
}

// Expects CheckBattleData to have passed, as Init ensures, since left is dereferenced without a
// test. The sides are chosen as in SetBetRow.
void EventItem::SetBattleRow(bool won) {
    SetIcon(won ? _battleWinIcon : _battleLoseIcon);
    SetArenaBackPattern(_data->arenaId);
    SetTitle(won ? InGameEventLibrary::BattleWin : InGameEventLibrary::BattleLose);
    const kestrune::ResponseChar* left = won ? Winner() : FirstOtherThan(_data->winner);
    const kestrune::ResponseChar* right = FirstOtherThan(left->id);
    ShowCardBlock(_left, true);
    ShowCardBlock(_right, false);
    LoadingChars(left, right, true);
}

void EventItem::SetModificationRow() {
    if (!CheckCardsNotEmpty()) return;
    SetIcon(_mutationIcon);
    SetPatternBack(_mutationBackIcon, true);
    SetTitle(InGameEventLibrary::Mutation);
    ShowCardBlock(_left, false);
    ShowCardBlock(_right, true);
    // A single card passes the check above, so CardAt(1) may be null. The right block is then
    // shown with its spinner started and no picture requested.
    LoadingChars(CardAt(0), CardAt(1), true);
}

void EventItem::SetSwitchRow() {
    if (!CheckCardsNotEmpty()) return;
    SetIcon(_revertVisualIcon);
    SetPatternBack(_revertVisualBackIcon, false);
    SetTitle(InGameEventLibrary::CardSwitch);
    ShowCardBlock(_left, true);
    ShowCardBlock(_right, false);
    // Reversed against the modification row: card 1 goes left and card 0 right. OnItemClick hands
    // them to its window in the same reversed order, so the two places have to change together.
    LoadingChars(CardAt(1), CardAt(0), true);
}

// Both halves are level plates, so ShowCardBlock is not used and the current canvas groups are set
// by hand at the end. Without that, ShowAnimation would leave the plates out of its fades.
void EventItem::SetUserLevelUpRow() {
    SetIcon(_levelUpUserIcon);
    _iconBackground->SetSprite(_levelUpBackIcon);
    // A recycled row may still carry the tint and tiling of SetPatternBack. White shows the sprite
    // in its own colours, and Simple draws it once.
    _iconBackground->SetColor(engine::Color::white());
    _iconBackground->SetType(engine::Image::Type::Simple);
    SetTitle(InGameEventLibrary::LevelupUser);
    const InGameEventLibItem* record = InGameEvent(InGameEventLibrary::LevelupUser);
    const std::string description = record != nullptr ? record->description : std::string();
    _leftLevelUpRect->gameObject()->SetActive(true);
    _leftLevelUpFrame->gameObject()->SetActive(true);
    // The event carries the level reached and the left plate shows the one before it: level 5
    // gives 4 on the left and 5 on the right. The guard keeps level 0 from being written as -1.
    if (_data->level > 0) _leftLevelUpText->SetText(WithLevel(description, _data->level - 1));
    _rightLevelUpRect->gameObject()->SetActive(true);
    _rightLevelUpFrameSilver->gameObject()->SetActive(true);
    _rightLevelUpBackBlue->gameObject()->SetActive(true);
    _rightLevelUpText->SetText(WithLevel(description, _data->level));
    _currentLeftCanvasGroup = _leftLevelUpCanvasGroup;
    _currentRightCanvasGroup = _rightLevelUpCanvasGroup;
}

void EventItem::SetCharLevelUpRow() {
    if (!CheckCardsNotEmpty()) return;
    const kestrune::ResponseChar* card = CardAt(0);
    SetIcon(_levelUpCharIcon);
    _iconBackground->SetSprite(_levelUpBackIcon);
    _iconBackground->SetColor(engine::Color::white());
    _iconBackground->SetType(engine::Image::Type::Simple);
    SetTitle(InGameEventLibrary::LevelupChar);
    const InGameEventLibItem* record = InGameEvent(InGameEventLibrary::LevelupChar);
    const std::string description = record != nullptr ? record->description : std::string();
    ShowCardBlock(_left, false);
    // The right half is a level plate here. A null second card together with withAge false makes
    // LoadingChars leave the right loader and the age texts alone.
    LoadingChars(card, nullptr, false);
    _rightLevelUpRect->gameObject()->SetActive(true);
    _rightLevelUpFrameSilver->gameObject()->SetActive(true);
    _rightLevelUpBackPurple->gameObject()->SetActive(true);
    _rightLevelUpText->SetText(WithLevel(description, card->level));
    _currentRightCanvasGroup = _rightLevelUpCanvasGroup;
}

void EventItem::SetIcon(const std::shared_ptr<engine::Sprite>& icon) { _icon->SetSprite(icon); }

void EventItem::SetTitle(std::int32_t inGameEventId) {
    const InGameEventLibItem* record = InGameEvent(inGameEventId);
    _title->SetText(record != nullptr ? record->title : std::string());
}

// Repeats the sprite as a tinted pattern, unlike the level-up backs. Mirroring is a scale of -1 on
// x; Clear sets it back to 1, and the level-up rows depend on that because they do not touch the
// scale.
void EventItem::SetPatternBack(const std::shared_ptr<engine::Sprite>& sprite, bool mirrored) {
    _iconBackground->SetSprite(sprite);
    _iconBackground->SetColor(_colorPattern);
    _iconBackground->SetType(engine::Image::Type::Tiled);
    _iconBackground->SetPixelsPerUnitMultiplier(PatternPixelsPerUnit);
    _iconBackground->transform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
}

// Resolves the arena record to a kind, then takes the icon from the factory and the pattern from
// the template's sprites. When no kind is found the icon keeps its current sprite, and both arena
// objects are switched on all the same.
void EventItem::SetArenaBackPattern(std::int32_t arenaId) {
    std::int32_t recordId = arenaId;
    if (arenaId == 0) {
        engine::Log::Error("arenaId = 0 is not supported");
        // Id 0 borrows record 1 for the icon. Its pattern is set to the power one further down,
        // whatever kind record 1 has.
        recordId = 1;
    }
    ArenaLibrary* library = ArenaLibrary::Instance();
    const ArenaLibItem* arena = library != nullptr ? library->GetItem(recordId) : nullptr;
    std::optional<EArenaType> kind;
    if (arena != nullptr) {
        // An exception from Type() ends here as a log line and an empty kind, so the rest of the
        // row is still filled.
        try {
            kind = arena->Type();
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
    }
    if (kind && _uiFactory) _arenaIcon->SetSprite(_uiFactory->GetSpriteArenaByType(*kind, true));
    _arenaIcon->gameObject()->SetActive(true);
    _arenaBg->gameObject()->SetActive(true);

    std::shared_ptr<engine::Sprite> pattern;
    if (arenaId == 0) {
        pattern = _powerEventPattern;
    } else if (kind) {
        switch (*kind) {
            case EArenaType::Power: pattern = _powerEventPattern; break;
            case EArenaType::Beauty: pattern = _beautyEventPattern; break;
            case EArenaType::Laughs: pattern = _laughsEventPattern; break;
            case EArenaType::Fear: pattern = _fearEventPattern; break;
            default: break;
        }
    }
    // A null pattern, from an unhandled kind or an unset asset, falls back to the sprite already
    // there, while the tint and tiling are applied anyway.
    SetPatternBack(pattern ? pattern : _iconBackground->sprite(), false);
}

// The side is recognised by address, so the argument has to be _left or _right itself; a copy
// would be taken for the right one. One frame is switched on and the other is not switched off,
// because Clear has hidden both. The recorded canvas group is what ShowAnimation later fades.
void EventItem::ShowCardBlock(CardBlock& block, bool silver) {
    block.rect->gameObject()->SetActive(true);
    (silver ? block.frameSilver : block.frame)->gameObject()->SetActive(true);
    (&block == &_left ? _currentLeftCanvasGroup : _currentRightCanvasGroup) = block.canvasGroup;
}

void EventItem::LoadingChars(const kestrune::ResponseChar* left,
                             const kestrune::ResponseChar* right, bool withAge) {
    // Both spinners are restarted before any picture is requested, so a load that finishes at once
    // still finds its spinner running and can stop it. Abort first ends what a recycled loader was
    // doing.
    for (CardBlock* block : {&_left, &_right}) {
        // True for the character level-up row alone, which has no right card block to load.
        if (block == &_right && right == nullptr && !withAge) continue;
        block->loader->Abort();
        block->loader->Play();
    }
    if (left != nullptr) LoadCard(_left, *left, withAge);
    if (right != nullptr) LoadCard(_right, *right, withAge);
}

void EventItem::LoadCard(CardBlock& block, const kestrune::ResponseChar& card, bool withAge) {
    if (withAge) block.age->SetText(AgeText(card.age));
    // A card without a current generation keeps what the picture showed, and its spinner turns.
    if (card.currentGeneration.id.empty() && card.currentGeneration.image.empty()) return;
    // The callback holds a reference to the loader rather than to the row and tests it, so a
    // picture that arrives after the row is gone does nothing. Its Stop ends the spinner started
    // by LoadingChars.
    const engine::Ref<CharacterLoader> loader = block.loader;
    block.image->Load(card.currentGeneration.image, caching::CacheContainer::Opponents,
                      engine::TextureWrapMode::Repeat, [loader] {
                          if (loader) loader->Stop();
                      });
}

// --- Rewards --------------------------------------------------------------------------------

UiDrop* EventItem::CreateDropView() {
    if (!_dropTemplate) return nullptr;
    std::shared_ptr<engine::GameObject> object =
        engine::Instantiate(*_dropTemplate, _dropsContent->transform());
    object->transform()->SetLocalScale({DropScale, DropScale, 0.0f});
    UiDrop* view = object->GetComponent<UiDrop>();
    if (view != nullptr) _dropItems.emplace_back(view);
    return view;
}

void EventItem::LoadDrop() {
    kestrune::Drops drops;
    if (_data->drop) drops.LoadFromServer(*_data->drop);
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        // Cards get no view in this loop, nor do parts; the loop below adds the modifier parts,
        // one view for each rarity.
        if (item->type == static_cast<std::int32_t>(EDropType::CARDS) ||
            item->type == static_cast<std::int32_t>(EDropType::PARTS)) {
            continue;
        }
        const engine::Ref<UiDrop> view = CreateDropView();
        if (!view || !_uiFactory) continue;
        const std::string count = std::to_string(item->value);
        // The sprite comes through a callback, which may run after Clear has destroyed the view.
        // The view is therefore captured as a reference and tested, and the count is captured by
        // value.
        item->GetSmallPreview(*_uiFactory, [view, count](std::shared_ptr<engine::Sprite> sprite) {
            if (view) view->Load(std::move(sprite), count);
        });
    }
    for (const auto& [rarity, part] : drops.GetModifierPartsByRare()) {
        UiDrop* view = CreateDropView();
        if (view == nullptr) continue;
        // Rarity 3 asks for "modifier_rarity_3_85x85". Without a factory the view gets a null
        // sprite but still the amount.
        const std::string name = "modifier_rarity_" + std::to_string(rarity) + "_85x85";
        view->Load(_uiFactory ? _uiFactory->GetSprite(name) : nullptr, std::to_string(part->value));
    }
}

// --- Checks ---------------------------------------------------------------------------------

const kestrune::ResponseChar* EventItem::CardAt(std::size_t index) const {
    if (!_data || !_data->cards || index >= _data->cards->size()) return nullptr;
    return &(*_data->cards)[index];
}

// Compares card ids, not user ids. Unlike CardAt, it needs _data to be set, and so does
// FirstOtherThan.
const kestrune::ResponseChar* EventItem::Winner() const {
    if (!_data->cards) return nullptr;
    const auto& cards = *_data->cards;
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](const auto& card) { return card.id == _data->winner; });
    return found != cards.end() ? &*found : nullptr;
}

// Takes the first match in list order: for cards A, B, C the id A gives B, and both B and C give
// A. Entries that repeat the given id are passed over, so a list holding just that id gives null.
const kestrune::ResponseChar* EventItem::FirstOtherThan(const std::string& cardId) const {
    if (!_data->cards) return nullptr;
    const auto& cards = *_data->cards;
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](const auto& card) { return card.id != cardId; });
    return found != cards.end() ? &*found : nullptr;
}

bool EventItem::CheckCardsNotEmpty() const {
    const std::size_t count = _data->cards ? _data->cards->size() : 0;
    if (count > 0) return true;
    // The Russian text says that the event has no card and that the server should be checked.
    engine::Log::Error("В ивенте нет ни одной карты. Нужно проверять на сервере. EventId=" +
                       _data->id + ", cards.count=" + std::to_string(count));
    return false;
}

// True means that the card list is not empty, Winner() finds a card and at least one card has a
// different id. The bet and battle rows dereference their cards on the strength of this. The
// failures are logged with the event id, and the Russian messages name an empty winner field, a
// winner not found and a loser not found.
bool EventItem::CheckBattleData() const {
    if (!CheckCardsNotEmpty()) return false;
    // Has to follow the emptiness check, because cards may be absent before it.
    const std::string count = std::to_string(_data->cards->size());
    if (_data->winner.empty()) {
        engine::Log::Error("В ивенте поле winner пустое. Нужно проверять на сервере. EventId=" +
                           _data->id);
        return false;
    }
    const kestrune::ResponseChar* winner = Winner();
    if (winner == nullptr) {
        engine::Log::Error("В ивенте не найден победитель. winner = " + _data->winner +
                           ". Нужно проверять на сервере. EventId=" + _data->id +
                           ", cards.count=" + count);
        return false;
    }
    if (FirstOtherThan(winner->id) == nullptr) {
        engine::Log::Error("В ивенте не найден проигравший. Нужно проверять на сервере. EventId=" +
                           _data->id + ", cards.count=" + count);
        return false;
    }
    return true;
}

// --- Show animation -------------------------------------------------------------------------

void EventItem::KillShowAnimation() {
    if (_sequenceShowAnimation) _sequenceShowAnimation->Kill();
    _sequenceShowAnimation = nullptr;
}

// Puts the row in the start state of ShowAnimation: hidden, without height, its contents
// transparent and the rewards scaled to nothing. It touches the current canvas groups, so the row
// has to be filled first.
void EventItem::ResetDataShowAnimation() {
    gameObject()->SetActive(false);
    // This sets the real height, while the tween works on the size delta. With vertically
    // stretched anchors and a parent 200 high, height 0 is a delta of -200, and the tween back to
    // delta 0 gives the full 200.
    _contentTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 0.0f);
    SetAlpha(_icon.get(), 0.0f);
    SetAlpha(_title.get(), 0.0f);
    if (_currentLeftCanvasGroup) _currentLeftCanvasGroup->SetAlpha(0.0f);
    if (_currentRightCanvasGroup) _currentRightCanvasGroup->SetAlpha(0.0f);
    _dropsContent->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void EventItem::RestoreShownState() {
    gameObject()->SetActive(true);
    _contentTransform->SetSizeDelta({_contentTransform->sizeDelta().x, 0.0f});
    SetAlpha(_icon.get(), 1.0f);
    SetAlpha(_title.get(), 1.0f);
    // Four groups are reset instead of the two current ones, because Init calls this after Clear
    // has emptied those and before a row kind picks new ones.
    for (engine::CanvasGroup* group :
         {_left.canvasGroup.get(), _right.canvasGroup.get(), _leftLevelUpCanvasGroup.get(),
          _rightLevelUpCanvasGroup.get()}) {
        if (group != nullptr) group->SetAlpha(1.0f);
    }
    _dropsContent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Builds the row's part of a timeline that begins at start. With start 1 and duration 0.5 the row
// is activated at 1 and grows until 1.5, the fades run from 1.245 to 1.5, and the rewards scale up
// from 1.585 to 1.84.
std::shared_ptr<tween::Sequence> EventItem::ShowAnimation(float start, float duration,
                                                          Action onDone) {
    KillShowAnimation();
    ResetDataShowAnimation();
    const float fadesAt = start + duration - kFadeDuration;

    auto sequence = tween::Sequence::Create();
    sequence->SetDebugLabel("EventItem : ShowAnimation sequence");
    // Nested in the list's sequence, this one is not stopped by KillShowAnimation: a row view
    // destroyed meanwhile (the list rebuilt) is left alone.
    const engine::Ref<EventItem> self(this);
    sequence->InsertCallback(start, [self] {
        if (EventItem* row = self.get()) {
            // Active first: a view made and hidden in one frame has not woken its button yet,
            // and a button locks only once awake.
            row->gameObject()->SetActive(true);
            row->_itemBtn.Lock();
        }
    });
    sequence->Insert(start, DebugTweenShortcutExtensions::DOSizeDeltaDbg(
                                _contentTransform.get(), "EventItem : ShowAnimation",
                                {_contentTransform->sizeDelta().x, 0.0f}, duration));
    sequence->Insert(fadesAt,
                     DebugTweenShortcutExtensions::DOFadeDbg(
                         _icon.get(), "EventItem : ShowAnimation (1)", 1.0f, kFadeDuration));
    sequence->Insert(fadesAt, DebugTweenShortcutExtensions::DOFadeDbg(
                                  static_cast<engine::Graphic*>(_title.get()),
                                  "EventItem : ShowAnimation (2)", 1.0f, kFadeDuration));
    // A side that the row kind did not set has no group and gets no fade.
    if (_currentLeftCanvasGroup) {
        sequence->Insert(fadesAt, DebugTweenShortcutExtensions::DOFadeDbg(
                                      _currentLeftCanvasGroup.get(),
                                      "EventItem : ShowAnimation (4)", 1.0f, kFadeDuration));
    }
    if (_currentRightCanvasGroup) {
        sequence->Insert(fadesAt, DebugTweenShortcutExtensions::DOFadeDbg(
                                      _currentRightCanvasGroup.get(),
                                      "EventItem : ShowAnimation (5)", 1.0f, kFadeDuration));
    }
    sequence->Insert(start + duration + kDropsDelay,
                     DebugTweenShortcutExtensions::DOScaleDbg(
                         _dropsContent->transform(), "EventItem : ShowAnimation (6)",
                         engine::Vector3{1.0f, 1.0f, 1.0f}, kFadeDuration));
    // The button opens again once the last tween, the rewards' scale-up, has ended. onDone is
    // called even if the row is gone by then, so the caller still learns that the sequence is
    // over.
    sequence->OnComplete([self, onDone = std::move(onDone)] {
        if (EventItem* row = self.get()) row->_itemBtn.Unlock();
        if (onDone) onDone();
    });
    _sequenceShowAnimation = sequence;
    return sequence;
}

// --- State ----------------------------------------------------------------------------------

void EventItem::SetNew() {
    _isNew = true;
    SetBodyBack(_bgItemNew);
}

void EventItem::SetShown() {
    // From here on a tap is logged as Message_open.
    _isNew = false;
    SetBodyBack(_bgItem);
}

void EventItem::SetBodyBack(std::shared_ptr<engine::Sprite> sprite) {
    _bodyBack->SetSprite(std::move(sprite));
}

// Runs before a refill and from OnDestroy, so parts are tested before use. The animation is killed
// first so that it stops writing to the parts changed below. Alpha, height and the rewards' scale
// are not reset here; RestoreShownState does that.
void EventItem::Clear() {
    KillShowAnimation();
    DetachListeners();
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             _arenaIcon.get(), _arenaBg.get(), _left.rect.get(), _right.rect.get(),
             _left.frame.get(), _left.frameSilver.get(), _right.frame.get(),
             _right.frameSilver.get(), _leftLevelUpRect.get(), _rightLevelUpRect.get(),
             _leftLevelUpFrame.get(), _rightLevelUpFrameSilver.get(), _rightLevelUpBackBlue.get(),
             _rightLevelUpBackPurple.get()}) {
        SetPartActive(part, false);
    }
    if (_iconBackground) _iconBackground->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Emptied so that a later ShowAnimation does not fade a block that belonged to the previous
    // event.
    _currentLeftCanvasGroup = nullptr;
    _currentRightCanvasGroup = nullptr;
    for (CharacterLoader* loader : {_left.loader.get(), _right.loader.get()}) {
        if (loader != nullptr) loader->Abort();
    }
    for (const engine::Ref<UiDrop>& view : _dropItems) {
        if (view) engine::Object::Destroy(view->gameObject());
    }
    _dropItems.clear();
}

// Before the first Init there is no event: this gives nullopt, while TargetId falls back to an
// empty string and EventType to 0.
std::optional<std::string> EventItem::Id() const {
    if (!_data) return std::nullopt;
    return _data->id;
}

std::string EventItem::TargetId() const { return _data ? _data->targetId : std::string(); }

std::int32_t EventItem::EventType() const { return _data ? _data->type : 0; }

// The whole rectangle has to be in view, so a row half scrolled out counts as not visible.
bool EventItem::IsVisible() const {
    return _mainRectTransform &&
           kestrune::UiRectUtil::IsFullyVisibleFrom(*_mainRectTransform, _mainCamera.get());
}

engine::Image* EventItem::TutorialMaskItem() const { return _tutorialMaskItem.get(); }

engine::RectTransform* EventItem::TutorialAreaTap() const { return _tutorialAreaTapRect.get(); }

DummyBtn* EventItem::TutorialBtn() const { return _itemBtn.get(); }

void EventItem::Lock() { _itemBtn.Lock(); }

void EventItem::Unlock() { _itemBtn.Unlock(); }

void EventItem::AttachListeners() {
    _itemBtn.Attach([this] { OnItemClick(); });
}

void EventItem::DetachListeners() { _itemBtn.Detach(); }

// The window and the analytics are independent, so a missing manager does not stop the logging.
// Windows that compare two cards are skipped when either card is missing, and the tap is logged
// even then.
void EventItem::OnItemClick() {
    if (!_data) return;
    const kestrune::ResponseChar* first = CardAt(0);
    const kestrune::ResponseChar* second = CardAt(1);
    if (_windowsManager != nullptr) {
        switch (static_cast<EEventType>(_data->type)) {
            case EEventType::ModificationDone:
                if (first != nullptr && second != nullptr) {
                    _windowsManager->ShowCharacterMutationInfo(*first, *second, nullptr);
                }
                break;
            case EEventType::BattleDone:
                _windowsManager->ShowBetResult(*_data, "battle_result");
                break;
            case EEventType::CardManualSwitch:
                if (first != nullptr && second != nullptr) {
                    _windowsManager->ShowCharacterRevertInfo(*second, *first, nullptr);
                }
                break;
            case EEventType::BetWinner:
            case EEventType::BetLoser: _windowsManager->ShowBetResult(*_data, "bet_result"); break;
            case EEventType::UserLevelUp:
                _windowsManager->ShowUserLevelUpInfo(*_data, nullptr);
                break;
            case EEventType::CharLevelUp:
                if (first != nullptr) _windowsManager->ShowCharacterLevelUpInfo(*first, nullptr);
                break;
            default: break;
        }
    }
    if (_analyticsService != nullptr) {
        _analyticsService->LogEvent(EventsMessageActionEvent(
            _isNew ? EventsMessageActionStatus::Message_open_new
                   : EventsMessageActionStatus::Message_open,
            EventTypeName(_data->type), _playerController, _settingsController));
    }
}

// Destruction does the same as recycling: it stops the animation, detaches the button and removes
// the reward views.
void EventItem::OnDestroy() { Clear(); }

// The strings are the template's field names and have to match it exactly. They differ from the
// members for the side blocks: "_iconLeftChar" fills _left.image and "_iconLeftFrameChar" fills
// _left.frame. Reference is used for components of the row, Asset for sprites and the reward
// template, and Field for the plain colour.
void EventItem::Bind(engine::Binder& binder) {
    binder.Reference("_title", _title);
    binder.Reference("_icon", _icon);
    binder.Reference("_iconBackground", _iconBackground);
    binder.Reference("_mainRectTransform", _mainRectTransform);
    binder.Reference("_contentTransform", _contentTransform);
    // Binds the button held inside the wrapper, the one that Attach, Lock and Unlock work through.
    binder.Reference("_itemBtn", _itemBtn.Button());
    binder.Reference("_bodyBack", _bodyBack);
    binder.Reference("_leftCharRect", _left.rect);
    binder.Reference("_leftCanvasGroup", _left.canvasGroup);
    binder.Reference("_iconLeftChar", _left.image);
    binder.Reference("_iconLeftFrameChar", _left.frame);
    binder.Reference("_iconLeftFrameSilverChar", _left.frameSilver);
    binder.Reference("_characterLoaderLeft", _left.loader);
    binder.Reference("_leftAge", _left.age);
    binder.Reference("_rightCharRect", _right.rect);
    binder.Reference("_rightCanvasGroup", _right.canvasGroup);
    binder.Reference("_iconRightChar", _right.image);
    binder.Reference("_iconRightFrameChar", _right.frame);
    binder.Reference("_iconRightFrameSilverChar", _right.frameSilver);
    binder.Reference("_characterLoaderRight", _right.loader);
    binder.Reference("_rightAge", _right.age);
    binder.Reference("_leftLevelUpRect", _leftLevelUpRect);
    binder.Reference("_leftLevelUpCanvasGroup", _leftLevelUpCanvasGroup);
    binder.Reference("_leftLevelUpFrame", _leftLevelUpFrame);
    binder.Reference("_leftLevelUpText", _leftLevelUpText);
    binder.Reference("_rightLevelUpRect", _rightLevelUpRect);
    binder.Reference("_rightLevelUpCanvasGroup", _rightLevelUpCanvasGroup);
    binder.Reference("_rightLevelUpFrameSilver", _rightLevelUpFrameSilver);
    binder.Reference("_rightLevelUpBackBlue", _rightLevelUpBackBlue);
    binder.Reference("_rightLevelUpBackPurple", _rightLevelUpBackPurple);
    binder.Reference("_rightLevelUpText", _rightLevelUpText);
    binder.Asset("_battleWinIcon", _battleWinIcon);
    binder.Asset("_battleLoseIcon", _battleLoseIcon);
    binder.Asset("_betWinIcon", _betWinIcon);
    binder.Asset("_betLoseIcon", _betLoseIcon);
    binder.Asset("_levelUpCharIcon", _levelUpCharIcon);
    binder.Asset("_levelUpUserIcon", _levelUpUserIcon);
    binder.Asset("_mutationIcon", _mutationIcon);
    binder.Asset("_revertVisualIcon", _revertVisualIcon);
    binder.Asset("_levelUpBackIcon", _levelUpBackIcon);
    binder.Asset("_mutationBackIcon", _mutationBackIcon);
    binder.Asset("_revertVisualBackIcon", _revertVisualBackIcon);
    binder.Field("_colorPattern", _colorPattern);
    binder.Asset("_bgItem", _bgItem);
    binder.Asset("_bgItemNew", _bgItemNew);
    binder.Reference("_dropsContent", _dropsContent);
    binder.Asset("_dropTemplate", _dropTemplate);
    binder.Reference("_arenaIcon", _arenaIcon);
    binder.Reference("_arenaBg", _arenaBg);
    binder.Asset("_powerEventPattern", _powerEventPattern);
    binder.Asset("_beautyEventPattern", _beautyEventPattern);
    binder.Asset("_laughsEventPattern", _laughsEventPattern);
    binder.Asset("_fearEventPattern", _fearEventPattern);
    binder.Reference("_tutorialMaskItem", _tutorialMaskItem);
    binder.Reference("_tutorialAreaTapRect", _tutorialAreaTapRect);
}

}  // namespace kestrune::ui
