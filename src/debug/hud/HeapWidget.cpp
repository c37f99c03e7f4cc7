/*
 * Prints the heap bytes that the C library reports as allocated into a label, once a second.
 * Initialize starts the routine that drives this, and OnDismiss stops it and drops the click
 * listener. A click on the body button runs malloc_trim with no padding kept, and the label is not
 * redrawn until the loop's next pass.
 */
#include "debug/hud/HeapWidget.h"

#include "malloc.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::debugging {

namespace {

// The reference is tested again after each wait, so the loop ends by itself once the widget is
// gone.
engine::Routine Every(engine::Ref<HeapWidget> widget) {
    while (widget) {
        widget->ShowHeap();
        co_yield engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace

// Integer division drops the remainder: 1572864 bytes give "1Mb", and anything below 1048576 gives
// "0Mb".
std::string HeapWidget::HeapText(std::uint64_t bytes) {
    return std::to_string(bytes / _mbDivider) + "Mb";
}

std::uint64_t HeapWidget::HeapSize() { return mallinfo2().uordblks; }

void HeapWidget::Initialize() {
    if (_bodyBtn) _bodyBtn->onClick().AddListener([] { malloc_trim(0); });
    _calculateLoop = StartRoutine(Every(this));
}

void HeapWidget::ShowHeap() {
    if (_heapText) _heapText->SetText(HeapText(HeapSize()));
}

void HeapWidget::OnDismiss() {
    if (_bodyBtn) _bodyBtn->onClick().RemoveAllListeners();
    StopRoutine(_calculateLoop);
}

void HeapWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_heapText", _heapText);
    binder.Reference("_bodyBtn", _bodyBtn);
}

}  // namespace kestrune::debugging
