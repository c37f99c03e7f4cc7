/*
 * Declares an adapter that puts a raw, possibly null game controller behind the interface used by
 * the mutation windows. The pointer is fixed at construction, so an object made without a
 * controller stays inert for its whole life.
 */
#pragma once

#include "ui/collection/IMutationGameController.h"

namespace kestrune {
// A forward declaration is enough because the header only stores a pointer; the .cpp needs the
// full type.
class GameController;
}

namespace kestrune::ui {

// The mutation windows' way to the session's game controller, which must outlive it.
class MutationGameController final : public IMutationGameController {
public:
    // nullptr is accepted: each method checks the pointer before using it.
    explicit MutationGameController(GameController* gameController)
        : _gameController(gameController) {}

    // The reference may point into this object, so a subscriber must not use it after this object
    // is gone.
    vornhald::Event<const ResponseEvent&>& OnEventGet() override;
    bool CheckPrice(const Price& price, std::string& currencyId) const override;
    void PayPrice(const Price& price) override;
    void RefundPrice(const Price& price) override;
    void StartCharacterModifySpeedUp(const std::string& characterId, std::int32_t speedupType,
                                     std::function<void()> onDone,
                                     std::function<void()> onFailed) override;
    void StartCharacterRegenerate(const std::string& characterId,
                                  const std::vector<std::int32_t>& mods,
                                  std::function<void()> onDone) override;
    void ApplyCharacterModification(const std::string& characterId) override;
    void SwitchGeneration(const std::string& characterId, const std::string& generationId,
                          std::function<void(const CharSwitchModResponse&)> onDone) override;
    void TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) override;

private:
    GameController* _gameController;
    // What OnEventGet gives without a game controller: nothing is ever raised on it.
    vornhald::Event<const ResponseEvent&> _noEvents;
};

}  // namespace kestrune::ui
