#pragma once

#include "tutorial/screens/IFirstChoiceTutorial.h"

#include <memory>
#include <utility>

namespace kestrune {

class SessionTutorial;

// The first-choice pages' view of the session's tutorial controller; without a controller the
// choices go nowhere and the hand is left out.
class FirstChoiceTutorial final : public IFirstChoiceTutorial {
public:
    explicit FirstChoiceTutorial(std::shared_ptr<SessionTutorial> tutorial)
        : _tutorial(std::move(tutorial)) {}

    TutorialHandTool* HandTool() override;
    void SetCharacter(const std::string& characterId) override;
    std::string GetCharacter() const override;
    void SetGeneration(const ResponseGeneration& generation) override;
    void SetCompleteStamp(std::int32_t stamp) override;
    void CompleteStep(std::int32_t step, bool force) override;

private:
    std::shared_ptr<SessionTutorial> _tutorial;
};

}  // namespace kestrune
