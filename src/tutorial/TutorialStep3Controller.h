#pragma once

#include "player/CharactersData.h"
#include "server/responses/ResponseGeneration.h"
#include "ui/collection/IMutationTutorialStep.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kestrune {

class AnalyticsService;
class CharactersController;
class GameController;
class GameRequestController;
class PlayerController;
class SettingsController;
class TutorialController;

namespace ui {
class ScreensManager;
class WindowsManager;
}  // namespace ui

// The first mutation of the first session: opens the tutorial card's mutation progress window in
// its first-mutation mode, has the server select the generation chosen on the first
// modification screen, serves the window with the countdown and the pointing hand, and when the
// player applies the mutation completes step 3 and starts the first-run chain on the collections
// screen (trigger TutorialStepCollection).
class TutorialStep3Controller final : public ui::IMutationTutorialStep {
public:
    struct Services {
        GameController* gameController = nullptr;
        CharactersController* characters = nullptr;
        ui::WindowsManager* windowsManager = nullptr;
        ui::ScreensManager* screensManager = nullptr;
        AnalyticsService* analytics = nullptr;
        PlayerController* player = nullptr;
        SettingsController* settings = nullptr;
        GameRequestController* requests = nullptr;
    };

    // Between two attempts of the generation's selection on the server.
    static constexpr float SelectModificationRetryDelay = 5.0f;

    TutorialStep3Controller(TutorialController& tutorialController, Services services,
                            CharactersData::Character character);

    void Start();
    const ResponseGeneration& GetGeneration() const { return _generation; }
    bool GetCheckDoneTutorialSelectModificationRequest() const {
        return _isDoneTutorialSelectModificationRequest;
    }
    // Sends the request without callback when the card does not await its mutation yet; a
    // failed one is sent again after SelectModificationRetryDelay until it succeeds.
    void TutorialSelectModificationRequest(std::function<void()> callback);

    // ui::IMutationTutorialStep.
    void NeedTutorialSelectModificationRequest(bool characterNeedApplyUp) override;
    bool IsSelectModificationRequestDone() const override {
        return _isDoneTutorialSelectModificationRequest;
    }
    std::int32_t GetRemainingTime() const override;
    void SetCompleteStampFull() override;
    void ShowTutorHand(engine::RectTransform* rect) override;
    void HideTutorHand() override;
    std::string GenerationImage() const override { return _generation.image; }

private:
    void OnApply(const std::string& cardId);

    TutorialController& _tutorialController;
    Services _s;
    CharactersData::Character _character;
    ResponseGeneration _generation;
    bool _isDoneTutorialSelectModificationRequest = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
