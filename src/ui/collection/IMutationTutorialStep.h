#pragma once

#include <cstdint>
#include <string>

namespace engine {
class RectTransform;
}

namespace kestrune::ui {

// What the mutation progress window asks of the first-run step that runs the first mutation,
// until the tutorial exists.
class IMutationTutorialStep {
public:
    virtual ~IMutationTutorialStep() = default;

    // False: sends the tutorial select-modification request, whose answer sets the card's
    // NeedApplyUp and marks the request done; true: marks it done at once.
    virtual void NeedTutorialSelectModificationRequest(bool characterNeedApplyUp) = 0;
    // The request has been answered or was not needed.
    virtual bool IsSelectModificationRequestDone() const = 0;
    // Seconds of the tutorial countdown, never negative.
    virtual std::int32_t GetRemainingTime() const = 0;
    // Ends the countdown now.
    virtual void SetCompleteStampFull() = 0;
    virtual void ShowTutorHand(engine::RectTransform* rect) = 0;
    virtual void HideTutorHand() = 0;
    // The picture key of the generation the tutorial mutation brings.
    virtual std::string GenerationImage() const = 0;
};

}  // namespace kestrune::ui
