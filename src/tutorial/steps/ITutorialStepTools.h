#pragma once

namespace kestrune {

class TutorialBubbleTool;
class TutorialHandTool;

// What the object controllers of a step use of the tutorial controller: its pointing hand and
// hint bubbles, and the hiding of the playing step's bubbles.
class ITutorialStepTools {
public:
    virtual ~ITutorialStepTools() = default;

    virtual TutorialHandTool& HandTool() = 0;
    virtual TutorialBubbleTool& BubbleTool() = 0;
    virtual void TryHideTextBubbles() = 0;
};

}  // namespace kestrune
