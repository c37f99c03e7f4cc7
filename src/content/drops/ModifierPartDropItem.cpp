/*
 * Previews modifier parts through the same DropPreviews call as whole modifiers, so the icon alone
 * does not tell a part from the full modifier.
 */
#include "content/drops/ModifierPartDropItem.h"

#include <utility>

#include "content/drops/DropPreviews.h"
#include "content/ui/UiFactory.h"

namespace kestrune {

void ModifierPartDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    DropPreviews::ModifierIcon(uiFactory, id, std::move(onDone));
}

void ModifierPartDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    DropPreviews::ModifierIcon(uiFactory, id, std::move(onDone));
}

}  // namespace kestrune
