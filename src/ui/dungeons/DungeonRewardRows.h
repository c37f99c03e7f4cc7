#pragma once

#include "platform/engine/core/Ref.h"

#include <memory>

namespace engine {
class Binder;
class LayoutGroup;
class Prefab;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class RewardSummary;
class UiFactory;

// The boss reward rows of the dungeon win and lose windows: currencies, energy and experience in
// the currency row, cards in the card row, modifiers and their parts in the modifier row.
//
// Template fields (of the window that holds them): the references "_cardsLayoutGroup",
// "_currencyLayoutGroup", "_modifiersLayoutGroup"; the small reward templates
// "_dropSmallCurrency1", "_dropSmallCurrency2", "_dropSmallEnergy", "_dropSmallUserXP",
// "_dropSmallCard", "_dropSmallModifier".
class DungeonRewardRows {
public:
    void Bind(engine::Binder& binder);
    // Each reward of `drops`, in order, becomes a small item of its row, shown at once; other
    // kinds are skipped. The summary forgets its previous items first.
    void Load(const Drops& drops, RewardSummary& summary, UiFactory* uiFactory) const;

private:
    engine::Ref<engine::LayoutGroup> _cardsLayoutGroup;
    engine::Ref<engine::LayoutGroup> _currencyLayoutGroup;
    engine::Ref<engine::LayoutGroup> _modifiersLayoutGroup;
    std::shared_ptr<engine::Prefab> _dropSmallCurrency1;
    std::shared_ptr<engine::Prefab> _dropSmallCurrency2;
    std::shared_ptr<engine::Prefab> _dropSmallEnergy;
    std::shared_ptr<engine::Prefab> _dropSmallUserXP;
    std::shared_ptr<engine::Prefab> _dropSmallCard;
    std::shared_ptr<engine::Prefab> _dropSmallModifier;
};

}  // namespace kestrune::ui
