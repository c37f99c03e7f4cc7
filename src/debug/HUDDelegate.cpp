#include "debug/HUDDelegate.h"

namespace kestrune::debugging {

void HUDDelegate::Show() {
    if (_shown) return;
    _shown = true;
    if (_showAction) _showAction();
}

void HUDDelegate::SetShowAction(std::function<void()> action) { _showAction = std::move(action); }

void HUDDelegate::Reset() {
    _shown = false;
    _showAction = nullptr;
}

}  // namespace kestrune::debugging
