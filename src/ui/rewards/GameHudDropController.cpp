/*
 * Builder methods turn each kind of drop into icons and append them to one shared list, and
 * ShowHudDrop then inserts the flight of each icon, staggered, into a single sequence. An icon
 * reports back through its events: landing adds its value to the displayed counter and destroys
 * it, while early destruction only removes it from the bookkeeping. _processingHudDrops and
 * _subscriptions follow icons from the start of their flight, and _sequences follows the flights
 * themselves. Receivers for the drop types in a transaction must be registered before it is shown,
 * because the lookup throws otherwise.
 */
#include "ui/rewards/GameHudDropController.h"

#include "content/drops/Drops.h"
#include "content/drops/DropsLogTag.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "player/DropController.h"
#include "player/DropTransaction.h"
#include "player/EnergyController.h"
#include "player/MoneyController.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/AnimateFlightToCollectionBtn.h"
#include "ui/rewards/AnimateFlightToTopPanel.h"
#include "ui/rewards/HudDrop.h"
#include "ui/rewards/IDropReceiver.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {
namespace {

using Debug = vornhald::debugging::Debug;
using ui::HudDrop;

// Number of icons a top counter's amount is split into; see GetDropPartsForTopPanel for amounts at
// or below it.
constexpr std::int32_t kTopPanelParts = 11;
// Modifier parts carried by one icon, so 45 parts fly as three icons of 20, 20 and 5.
constexpr std::int32_t kModifierPartsPerIcon = 20;
// Delay between the starts of consecutive icons in a group: the first starts at 0, the eleventh at
// 10 * 0.034 = 0.34.
constexpr float kStagger = 0.034f;
constexpr float kTopPanelFlight = 0.17f;
// How far below its landing point a top counter icon starts, in the layer's local units.
constexpr float kRiseBelow = 150.0f;

}  // namespace

GameHudDropController::GameHudDropController(engine::Transform* hudDropLayer,
                                             std::shared_ptr<ui::UiFactory> uiFactory,
                                             std::shared_ptr<DropController> dropController,
                                             std::shared_ptr<MoneyController> moneyController,
                                             std::shared_ptr<EnergyController> energyController,
                                             ui::WindowsManager* windowsManager)
    : _uiFactory(std::move(uiFactory)),
      _dropController(std::move(dropController)),
      _moneyController(std::move(moneyController)),
      _energyController(std::move(energyController)),
      _hudDropLayer(hudDropLayer) {
    if (windowsManager != nullptr) windowsManager->SetGameHudDropController(this);
}

GameHudDropController::~GameHudDropController() { Dispose(); }

// Resets only the bookkeeping of flights; killing them and destroying their icons is the work of
// Dispose.
void GameHudDropController::Init() {
    _sequences.clear();
    _completedSequences.clear();
}

// The pointer is stored without ownership, so the receiver has to stay valid while it is
// registered. Registering null makes later lookups of that type throw, just as if it had never
// been registered.
void GameHudDropController::RegisterReceiver(std::int32_t dropType, ui::IDropReceiver* receiver) {
    _receivers[dropType] = receiver;
}

void GameHudDropController::ShowHudDrop(const std::vector<std::array<float, 3>>& fromPositions,
                                        std::int32_t transactionId, std::function<void()> onDone) {
    if (_dropsAnimSequences && !_dropsAnimSequences->IsComplete()) {
        // Its icons land at once and its end step closes its transaction.
        std::shared_ptr<tween::Sequence> unfinished = _dropsAnimSequences;
        // The local pointer keeps the sequence alive here, because its own completion callback
        // resets _dropsAnimSequences.
        unfinished->Kill(true);
        // The completion callback may already have removed it through CleanUpSequences; erasing a
        // value that is absent does nothing.
        std::erase(_sequences, unfinished);
        _dropsAnimSequences = nullptr;
    }

    std::shared_ptr<DropTransaction> transaction = _dropController->GetTransaction(transactionId);
    if (!transaction) {
        Debug::LogError(kestrune::debugging::LogTag::Drops,
                        "Can't ShowHudDrop with transactionId-" + std::to_string(transactionId));
        // The caller is still told, so whatever waits for the end of the flight goes on when the
        // id is unknown. An earlier flight has already been completed by this point.
        if (onDone) onDone();
        return;
    }

    std::vector<HudDrop*> icons;
    HudParams params;
    // The builders dereference Drops without a check, so a transaction without drops gets an empty
    // set.
    params.Drops = transaction->Drops() ? transaction->Drops() : std::make_shared<Drops>();
    params.List = &icons;
    for (const auto& p : fromPositions) params.FromPositions.push_back({p[0], p[1], p[2]});
    params.TransactionId = transactionId;
    // The order of these calls is the order of the icons in the list, and so the order in which
    // they take off within their group.
    AddCurrency1Drops(params);
    AddCurrency2Drops(params);
    AddEnergyDrops(params);
    AddFullModifierDrops(params);
    AddPartsModifierDrops(params);

    auto flight = _dropsAnimSequences = tween::Sequence::Create();
    // The index runs on across the counters: with eleven icons each for two currencies, the second
    // currency starts at 11 * 0.034 = 0.374, after the last take-off of the first.
    int top = 0;
    std::set<std::int32_t> topTypes;
    for (HudDrop* icon : icons) {
        if (icon->Type() != HudDrop::HudDropType::TopPanel) continue;
        flight->Insert(static_cast<float>(top++) * kStagger,
                       Show(icon, icon->toPosition, kTopPanelFlight, 0.0f));
        topTypes.insert(icon->DropItem()->type);
    }
    // Each counter plays its effect once per transaction, however many icons fly to it, and only
    // if at least one does.
    for (std::int32_t type : {1, 2, 3}) {
        if (topTypes.contains(type)) Receiver(type)->ShowEffect();
    }
    // A separate index starts again at 0, so collection icons take off alongside the top counter
    // icons instead of after them.
    int collection = 0;
    for (HudDrop* icon : icons) {
        if (icon->Type() != HudDrop::HudDropType::CollectionPanel) continue;
        Receiver(icon->DropItem()->type)->ShowEffect();
        flight->Insert(
            static_cast<float>(collection++) * kStagger,
            Show(icon, icon->toPosition, ui::AnimateFlightToCollectionBtn::FlightTime, 0.0f));
    }
    _sequences.push_back(flight);
    // The current flight is cleared and its transaction closed before onDone runs, so a callback
    // that calls ShowHudDrop again finds no unfinished flight.
    flight->OnComplete([this, transactionId, onDone = std::move(onDone)] {
        _dropsAnimSequences = nullptr;
        _dropController->CloseTransaction(transactionId);
        CleanUpSequences();
        if (onDone) onDone();
    });
}

void GameHudDropController::Dispose() {
    // The list is moved out first, since destroying an icon can lead back to RemoveProcessing,
    // which would change the vector during the loop.
    std::vector<HudDrop*> icons = std::move(_processingHudDrops);
    _processingHudDrops.clear();
    for (HudDrop* icon : icons) {
        // The subscriptions go before the icon does, so its OnDestroyPerform has no entry left to
        // work on here.
        _subscriptions.erase(icon);
        icon->KillSeqAnimateFlightTo();
        engine::Object::Destroy(icon->gameObject());
    }
    _subscriptions.clear();
    for (const auto& sequence : _sequences) sequence->Kill();
    _sequences.clear();
    _dropsAnimSequences = nullptr;
}

// The parts add up to fullCount in each branch, so the counter ends at the right amount. Expects
// countPart above zero and fullCount not negative; AddTopPanelDrops skips amounts of zero or less.
std::vector<std::int32_t> GameHudDropController::GetDropPartsForTopPanel(std::int32_t countPart,
                                                                         std::int32_t fullCount) {
    std::vector<std::int32_t> parts;
    if (fullCount > countPart) {
        // Integer division leaves a remainder that the last part takes: 100 over 11 gives ten
        // parts of 9 and a last one of 100 - 90 = 10.
        const std::int32_t each = fullCount / countPart;
        parts.assign(static_cast<std::size_t>(countPart - 1), each);
        parts.push_back(fullCount - (countPart - 1) * each);
    } else if (fullCount == countPart) {
        parts.push_back(fullCount);
    } else {
        for (std::int32_t i = 0; i < countPart; ++i) {
            // Small amounts still give a full stream of icons: 3 over 11 becomes eight zeros
            // followed by three ones. The zero icons fly like the others and add nothing on
            // landing.
            parts.push_back(i < countPart - fullCount ? 0 : 1);
        }
    }
    return parts;
}

std::vector<std::int32_t> GameHudDropController::GetParts(std::int32_t dropCountPerPart,
                                                          std::int32_t fullCount) {
    if (fullCount <= dropCountPerPart) return {fullCount};
    // Division rounded up: 45 in chunks of 20 gives (45 + 19) / 20 = 3, so two full chunks and a
    // last one of 5. An exact 40 gives 2, and the last chunk is then a full 20.
    const std::int32_t count = (fullCount + dropCountPerPart - 1) / dropCountPerPart;
    std::vector<std::int32_t> parts(static_cast<std::size_t>(count - 1), dropCountPerPart);
    parts.push_back(fullCount - dropCountPerPart * (count - 1));
    return parts;
}

void GameHudDropController::AddCurrency1Drops(const HudParams& params) {
    AddTopPanelDrops(params, params.Drops->Currency1,
                     [](std::int32_t v) { return std::make_shared<Currency1DropItem>(v); });
}

void GameHudDropController::AddCurrency2Drops(const HudParams& params) {
    AddTopPanelDrops(params, params.Drops->Currency2,
                     [](std::int32_t v) { return std::make_shared<Currency2DropItem>(v); });
}

void GameHudDropController::AddEnergyDrops(const HudParams& params) {
    AddTopPanelDrops(params, params.Drops->Energy,
                     [](std::int32_t v) { return std::make_shared<EnergyDropItem>(v); });
}

// These icons ignore FromPositions and rise from just below their own counter. `make` builds the
// drop item of the right type for each part.
void GameHudDropController::AddTopPanelDrops(
    const HudParams& params, const std::shared_ptr<DropItem>& item,
    const std::function<std::shared_ptr<DropItem>(std::int32_t)>& make) {
    // Returning before the receiver lookup means a currency that isn't in the drops needs no
    // registered receiver.
    if (!item || item->value <= 0) return;
    ui::IDropReceiver* receiver = Receiver(item->type);
    const engine::Vector3 landing = receiver->GetTransformFinishHudAnim()->position();
    const engine::Vector3 base = _hudDropLayer->InverseTransformPoint(landing);
    for (std::int32_t value : GetDropPartsForTopPanel(kTopPanelParts, item->value)) {
        // A random sideways shift spreads the starts, so the icons converge on the counter from
        // different points.
        const auto offset = static_cast<float>(engine::Random::Range(-50, 50));
        const engine::Vector3 start{base.x + offset, base.y - kRiseBelow, 0.0f};
        params.List->push_back(
            CreateHudDrop(start, landing, receiver, make(value), params.TransactionId));
    }
}

void GameHudDropController::AddFullModifierDrops(const HudParams& params) {
    for (const auto& item : params.Drops->Modifiers) {
        if (item->value <= 0) continue;
        ui::IDropReceiver* receiver = Receiver(item->type);
        const engine::Vector3 landing = receiver->GetTransformFinishHudAnim()->position();
        // Only the first position is used, and at() throws std::out_of_range if there is none.
        // Entries without a positive value were skipped above, so positions are needed only when
        // there is a modifier to show.
        const engine::Vector3 start =
            _hudDropLayer->InverseTransformPoint(params.FromPositions.at(0));
        // One icon per modifier: a value of 3 gives three icons of value 1 from the same start,
        // kept apart by the stagger.
        for (std::int32_t i = 0; i < item->value; ++i) {
            params.List->push_back(CreateHudDrop(start, landing, receiver,
                                                 std::make_shared<ModifierDropItem>(item->id, 1),
                                                 params.TransactionId));
        }
    }
}

void GameHudDropController::AddPartsModifierDrops(const HudParams& params) {
    for (const auto& item : params.Drops->ModifierParts) {
        if (item->value <= 0) continue;
        ui::IDropReceiver* receiver = Receiver(item->type);
        const engine::Vector3 landing = receiver->GetTransformFinishHudAnim()->position();
        const engine::Vector3 start =
            _hudDropLayer->InverseTransformPoint(params.FromPositions.at(0));
        // Unlike whole modifiers, parts are grouped, and each icon's item carries the size of its
        // chunk.
        for (std::int32_t chunk : GetParts(kModifierPartsPerIcon, item->value)) {
            params.List->push_back(CreateHudDrop(
                start, landing, receiver, std::make_shared<ModifierPartDropItem>(item->id, chunk),
                params.TransactionId));
        }
    }
}

ui::IDropReceiver* GameHudDropController::Receiver(std::int32_t dropType) const {
    auto found = _receivers.find(dropType);
    if (found == _receivers.end() || found->second == nullptr) {
        throw std::logic_error("GameHudDropController: no receiver for drop type " +
                               std::to_string(dropType));
    }
    return found->second;
}

HudDrop* GameHudDropController::CreateHudDrop(engine::Vector3 localStart,
                                              engine::Vector3 worldTarget,
                                              ui::IDropReceiver* receiver,
                                              std::shared_ptr<DropItem> item,
                                              std::int32_t transactionId) {
    auto* icon = _uiFactory->CreateComponent<HudDrop>(TemplateName, _hudDropLayer.get());
    // Must come before SetDropItem, which loads the preview through this factory and skips loading
    // without one.
    icon->Init(_uiFactory);
    // Read before the item is moved into the icon.
    const std::int32_t type = item->type;
    icon->SetDropItem(std::move(item));
    icon->SetHudReceiver(receiver->GetTransformFinishHudAnim());
    // The type picks the group, timing and flight strategy later on. A drop type outside both
    // lists keeps the value bound from the template.
    if (type == 1 || type == 2 || type == 3) icon->SetType(HudDrop::HudDropType::TopPanel);
    if (type == 4 || type == 7) icon->SetType(HudDrop::HudDropType::CollectionPanel);
    icon->transform()->SetLocalPosition({localStart.x, localStart.y, _hudDropLayer->position().z});
    const engine::Vector3 target = _hudDropLayer->InverseTransformPoint(worldTarget);
    icon->toPosition = {target.x, target.y};
    icon->transactionID = transactionId;
    return icon;
}

std::shared_ptr<tween::Sequence> GameHudDropController::Show(HudDrop* icon, engine::Vector2 target,
                                                             float duration, float startDuration) {
    // Subscribing and tracking come before the flight is created, so the icon's landing or
    // destruction is handled from the first moment.
    IconSubscriptions& subscriptions = _subscriptions[icon];
    subscriptions.showDone =
        icon->OnShowDone.Subscribe([this](HudDrop* d) { OnHudDropShowDone(d); });
    subscriptions.destroyPerform =
        icon->OnDestroyPerform.Subscribe([this](HudDrop* d) { OnHudDropDestroyPerform(d); });
    subscriptions.move =
        icon->OnMove.Subscribe([this](HudDrop* d) { _subscriptions[d].move = {}; });
    _processingHudDrops.push_back(icon);
    switch (icon->Type()) {
        case HudDrop::HudDropType::CollectionPanel:
            icon->SetAnimateFlightTo(std::make_shared<ui::AnimateFlightToCollectionBtn>());
            break;
        case HudDrop::HudDropType::TopPanel:
            icon->SetAnimateFlightTo(std::make_shared<ui::AnimateFlightToTopPanel>());
            break;
        default: throw std::out_of_range("GameHudDropController: unknown icon type");
    }
    // No callback is passed, because landing is handled through OnShowDone.
    return icon->AnimateFlightTo(target, duration, startDuration, nullptr);
}

// Only types 1 to 3 change a displayed amount; other icons are just removed.
void GameHudDropController::OnHudDropShowDone(HudDrop* icon) {
    // Released before Destroy below, because the icon raises OnDestroyPerform while it is being
    // destroyed.
    _subscriptions.erase(icon);
    RemoveProcessing(icon);
    // This is a reference into the icon, so the value has to be used before the icon is destroyed.
    const std::shared_ptr<DropItem>& item = icon->DropItem();
    if (item) {
        switch (item->type) {
            case 1: _moneyController->ChangeFakeData("currency1", item->value); break;
            case 2: _moneyController->ChangeFakeData("currency2", item->value); break;
            case 3: _energyController->ChangeFakeCount(item->value); break;
            default: break;
        }
    }
    engine::Object::Destroy(icon->gameObject());
}

// Handles an icon destroyed before landing: its value is not added, and its pointer is dropped so
// that Dispose won't touch it later.
void GameHudDropController::OnHudDropDestroyPerform(HudDrop* icon) {
    _subscriptions.erase(icon);
    RemoveProcessing(icon);
}

void GameHudDropController::RemoveProcessing(HudDrop* icon) {
    std::erase(_processingHudDrops, icon);
}

void GameHudDropController::CleanUpSequences() {
    // Finished sequences are collected first and erased afterwards, since erasing inside this loop
    // would invalidate its iterators.
    for (const auto& sequence : _sequences) {
        if (sequence->IsComplete()) _completedSequences.push_back(sequence);
    }
    for (const auto& sequence : _completedSequences) std::erase(_sequences, sequence);
    _completedSequences.clear();
}

}  // namespace kestrune
