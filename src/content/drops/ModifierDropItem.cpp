/*
 * Both preview sizes make the same DropPreviews call with the modifier's id, so they ask for the
 * same icon; the callback is moved into it.
 */
#include "content/drops/ModifierDropItem.h"

#include <utility>

#include "content/drops/DropPreviews.h"
#include "content/ui/UiFactory.h"

namespace kestrune {

void ModifierDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    DropPreviews::ModifierIcon(uiFactory, id, std::move(onDone));
}

void ModifierDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    DropPreviews::ModifierIcon(uiFactory, id, std::move(onDone));
}

}  // namespace kestrune
