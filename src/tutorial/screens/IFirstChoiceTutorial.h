#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

class TutorialHandTool;
struct ResponseGeneration;

// What the first-choice screens ask of the tutorial controller: its pointing hand, the tutorial
// record's choices, and the completion of their step.
class IFirstChoiceTutorial {
public:
    virtual ~IFirstChoiceTutorial() = default;

    // The controller's hand; null leaves the hints out.
    virtual TutorialHandTool* HandTool() = 0;
    // The chosen card's id, stored and saved at once; read back by the next step.
    virtual void SetCharacter(const std::string& characterId) = 0;
    virtual std::string GetCharacter() const = 0;
    // The chosen generation, stored and saved at once.
    virtual void SetGeneration(const ResponseGeneration& generation) = 0;
    // Server seconds at which the first modification is finished.
    virtual void SetCompleteStamp(std::int32_t stamp) = 0;
    // Records the step, logs its completion and raises the step-completed event.
    virtual void CompleteStep(std::int32_t step, bool force) = 0;
};

}  // namespace kestrune
