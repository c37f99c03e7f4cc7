#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/library/TutorialObject.h"
#include "content/library/TutorialTrigger.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

class ITutorialTriggerControllerFactory;
class TutorialController;
class TutorialTriggerController;

// A tutorial step ("tutorialStep"): when it may start, the hint bubbles it shows and what it
// points at.
class TutorialStepLibItem : public vornhald::library::BaseLibItem {
public:
    struct Trigger {
        TutorialTrigger typeId = TutorialTrigger::None;
        std::string params;
    };
    struct Bubble {
        struct Layout {
            enum class HAlign : std::int32_t {
                Left = 0,
                Right = 1,
                Center = 2,
                LeftOfCenter = 3,
                RightOfCenter = 4,
            };
            enum class VAlign : std::int32_t {
                Top = 0,
                Bottom = 1,
                Center = 2,
                AboveCenter = 3,
                UnderCenter = 4,
            };
            struct Padding {
                std::int32_t x = 0;
                std::int32_t y = 0;
            };

            HAlign hAlign = HAlign::Left;
            VAlign vAlign = VAlign::Top;
            Padding padding;
        };
        enum class BubbleTail : std::int32_t {
            LeftBottom = 0,
            MidBottom = 1,
            RightBottom = 2,
            LeftTop = 3,
            MidTop = 4,
            RightTop = 5,
            SecondBottom = 6,
        };

        std::string text;
        Layout vLayout;
        BubbleTail bubbleTail = BubbleTail::LeftBottom;
    };
    struct Obj {
        TutorialObject typeId = TutorialObject::None;
        std::string params;
    };

    Trigger trigger;
    std::vector<Bubble> bubble;
    Obj object;
    bool actionMode = false;
    bool hiderEnabled = false;
    // The step's trigger controller, set by InitController; not part of the document.
    std::shared_ptr<TutorialTriggerController> TriggerController;

    // Sets TriggerController to what `factory` creates for this step's trigger. Errors of the
    // factory reach the caller and leave TriggerController as it was.
    void InitController(TutorialController& tutorialController,
                        ITutorialTriggerControllerFactory& factory);
};

JSON_FIELDS(TutorialStepLibItem::Trigger, typeId, params)
JSON_FIELDS(TutorialStepLibItem::Bubble::Layout::Padding, x, y)
JSON_FIELDS(TutorialStepLibItem::Bubble::Layout, hAlign, vAlign, padding)
JSON_FIELDS(TutorialStepLibItem::Bubble, text, vLayout, bubbleTail)
JSON_FIELDS(TutorialStepLibItem::Obj, typeId, params)
JSON_FIELDS_DERIVED(TutorialStepLibItem, vornhald::library::BaseLibItem, trigger, bubble, object,
                    actionMode, hiderEnabled)

}  // namespace kestrune
