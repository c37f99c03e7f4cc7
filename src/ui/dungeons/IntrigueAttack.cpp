/*
 * Keeps the boss-damage action that Load hands over and fires it through Hit at frame 84 of the
 * sequence, so Load has to run before Play.
 */
#include "ui/dungeons/IntrigueAttack.h"

#include "platform/engine/core/ComponentRegistry.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {

void IntrigueAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<IntrigueAttack>("IntrigueAttack");
}

void IntrigueAttack::Load(Action bossDamage) { _bossDamage = std::move(bossDamage); }

tasks::Task<void> IntrigueAttack::Play() {
    auto sequence = NewSequence();
    sequence->InsertCallback(Frames(84), [this] { Hit(_bossDamage); });
    co_await PlayWith(sequence);
}

}  // namespace kestrune::ui
