/*
 * Handles the press on a console line: a long hold reveals the copy button, and a tap on that
 * hands the text to the console widget.
 */
#include "debug/hud/ConsoleItemView.h"

#include "debug/hud/ConsoleWidget.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::debugging {
namespace {

engine::Routine ShowCopyAfterHold(engine::Ref<ConsoleItemView> view, const bool* isClick) {
    co_yield engine::WaitForSeconds(ConsoleItemView::CopyPressSeconds);
    // The line may be destroyed during the wait, so view is tested before isClick, which points
    // into it.
    if (view && *isClick && view->copyBtn) view->copyBtn->gameObject()->SetActive(true);
}

}  // namespace

void ConsoleItemView::Awake() {
    if (copyBtn) copyBtn->onClick().AddListener([this] { CopyMessage(); });
}

void ConsoleItemView::OnDestroy() {
    if (copyBtn) copyBtn->onClick().RemoveAllListeners();
}

void ConsoleItemView::OnPointerDown(engine::PointerEventData&) {
    _isClick = true;
    // The address is passed so that the routine sees a release made during the wait, not the value
    // at its start.
    StartRoutine(ShowCopyAfterHold(this, &_isClick));
}

void ConsoleItemView::OnPointerUp(engine::PointerEventData&) { _isClick = false; }

void ConsoleItemView::CopyMessage() {
    if (widget) widget->CopyCurrentMsgToClipboard(item.Message() + "\n" + item.StackTrace());
    // Hidden again after the copy, so the next one needs a new hold.
    if (copyBtn) copyBtn->gameObject()->SetActive(false);
}

void ConsoleItemView::Bind(engine::Binder& binder) {
    binder.Reference("label", label);
    binder.Reference("button", button);
    binder.Reference("copyBtn", copyBtn);
}

}  // namespace kestrune::debugging
