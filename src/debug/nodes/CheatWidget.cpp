/*
 * Shared helpers of the cheat forms: strict number reading, closing through the parent node, and
 * access to the session's dungeon model.
 */
#include "debug/nodes/CheatWidget.h"

#include "debug/HUDDelegate.h"
#include "debug/hud/HUDNode.h"
#include "debug/nodes/SessionCheats.h"
#include "ui/dungeons/IDungeonCheats.h"

#include <charconv>

namespace kestrune::debugging {

// "12" and "-3" are read; an empty text, "12a", " 12", "+12" and a number too large for int give
// none.
std::optional<int> CheatWidget::ReadDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

void CheatWidget::CloseWidget() {
    if (ParentNode) ParentNode->DismissWidgetFromCode();
}

void CheatWidget::CloseWidgetAndHUD() {
    CloseWidget();
    if (HUDDelegate* hud = HUDDelegate::Instance()) hud->CloseHUD();
}

std::shared_ptr<ui::IDungeonCheats> CheatWidget::FindDungeonCheats() {
    return SessionCheats::Dungeon();
}

}  // namespace kestrune::debugging
