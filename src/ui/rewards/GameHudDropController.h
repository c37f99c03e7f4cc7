#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "player/IGameHudDropController.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace tween {
class Sequence;
}

namespace kestrune {

class DropController;
class DropItem;
class Drops;
class EnergyController;
class MoneyController;

namespace ui {
class HudDrop;
class IDropReceiver;
class UiFactory;
class WindowsManager;
}  // namespace ui

// Presents a drop transaction on the HUD: diamonds, coins and energy split into up to eleven
// icons that rise into their counters, whole modifiers and modifier parts fly into the
// Collection button. Each landing icon adds its value to the displayed counter; the end of the
// flight closes the transaction (which snaps the displayed values to the real ones once no
// other transaction is open) and tells the caller. One flight at a time: a new one first
// completes the unfinished one.
class GameHudDropController : public IGameHudDropController {
public:
    // What each icon builder works on.
    struct HudParams {
        std::shared_ptr<kestrune::Drops> Drops;
        std::vector<ui::HudDrop*>* List = nullptr;
        std::vector<engine::Vector3> FromPositions;
        std::int32_t TransactionId = -1;
    };

    static constexpr const char* TemplateName = "HudDropItem";

    // `hudDropLayer` is the scene layer in front of screens and windows that holds the icons.
    // Registers itself with the windows manager when one is given.
    GameHudDropController(engine::Transform* hudDropLayer, std::shared_ptr<ui::UiFactory> uiFactory,
                          std::shared_ptr<DropController> dropController,
                          std::shared_ptr<MoneyController> moneyController,
                          std::shared_ptr<EnergyController> energyController,
                          ui::WindowsManager* windowsManager);
    ~GameHudDropController() override;
    GameHudDropController(const GameHudDropController&) = delete;
    GameHudDropController& operator=(const GameHudDropController&) = delete;

    void Init() override;
    // Replaces an earlier receiver of that drop type.
    void RegisterReceiver(std::int32_t dropType, ui::IDropReceiver* receiver);
    void ShowHudDrop(const std::vector<std::array<float, 3>>& fromPositions,
                     std::int32_t transactionId, std::function<void()> onDone) override;
    // Destroys the icons in the air and kills the flights without completing them.
    void Dispose();

    // The values of the icons of a top counter: eleven parts (the first ones 0 below eleven),
    // or one of eleven.
    static std::vector<std::int32_t> GetDropPartsForTopPanel(std::int32_t countPart,
                                                             std::int32_t fullCount);
    // Chunks of dropCountPerPart, the last one what is left; one part up to dropCountPerPart.
    static std::vector<std::int32_t> GetParts(std::int32_t dropCountPerPart,
                                              std::int32_t fullCount);

private:
    struct IconSubscriptions {
        vornhald::Subscription showDone;
        vornhald::Subscription destroyPerform;
        vornhald::Subscription move;
    };

    void AddCurrency1Drops(const HudParams& params);
    void AddCurrency2Drops(const HudParams& params);
    void AddEnergyDrops(const HudParams& params);
    void AddTopPanelDrops(const HudParams& params, const std::shared_ptr<DropItem>& item,
                          const std::function<std::shared_ptr<DropItem>(std::int32_t)>& make);
    void AddFullModifierDrops(const HudParams& params);
    void AddPartsModifierDrops(const HudParams& params);
    ui::IDropReceiver* Receiver(std::int32_t dropType) const;
    // A new icon under the layer at a local start, flying to a world target.
    ui::HudDrop* CreateHudDrop(engine::Vector3 localStart, engine::Vector3 worldTarget,
                               ui::IDropReceiver* receiver, std::shared_ptr<DropItem> item,
                               std::int32_t transactionId);
    std::shared_ptr<tween::Sequence> Show(ui::HudDrop* icon, engine::Vector2 target, float duration,
                                          float startDuration);
    void OnHudDropShowDone(ui::HudDrop* icon);
    void OnHudDropDestroyPerform(ui::HudDrop* icon);
    void RemoveProcessing(ui::HudDrop* icon);
    void CleanUpSequences();

    std::shared_ptr<ui::UiFactory> _uiFactory;
    std::shared_ptr<DropController> _dropController;
    std::shared_ptr<MoneyController> _moneyController;
    std::shared_ptr<EnergyController> _energyController;
    std::vector<ui::HudDrop*> _processingHudDrops;
    std::map<std::int32_t, ui::IDropReceiver*> _receivers;
    engine::Ref<engine::Transform> _hudDropLayer;
    std::shared_ptr<tween::Sequence> _dropsAnimSequences;
    std::vector<std::shared_ptr<tween::Sequence>> _sequences;
    std::vector<std::shared_ptr<tween::Sequence>> _completedSequences;
    std::map<ui::HudDrop*, IconSubscriptions> _subscriptions;
};

}  // namespace kestrune
