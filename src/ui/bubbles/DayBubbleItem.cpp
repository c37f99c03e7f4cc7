/*
 * Fills the two labels of the day bubble's item and hands out its canvas group, whose alpha
 * DayBubble sets to 0 while opening and to 1 once the body is placed.
 */
#include "ui/bubbles/DayBubbleItem.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void DayBubbleItem::RegisterComponent() {
    engine::ComponentRegistry::Register<DayBubbleItem>("DayBubbleItem");
}

void DayBubbleItem::Load(const std::string& time) {
    _count->SetText(time);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // The time is already set by now. Without a library or a locale the description keeps the text
    // it had.
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        _description->SetText(locale->screen.dailyQuest.dayDescription);
    }
}

engine::CanvasGroup* DayBubbleItem::CanvasGroup() const { return _canvasGroup.get(); }

void DayBubbleItem::Bind(engine::Binder& binder) {
    binder.Reference("_description", _description);
    binder.Reference("_count", _count);
    binder.Reference("_canvasGroup", _canvasGroup);
}

}  // namespace kestrune::ui
