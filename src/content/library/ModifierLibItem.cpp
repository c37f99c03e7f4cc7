/*
 * Resolves the modifier's bundle id through LibBundleResolver, handing over this item's own
 * `_bundle` cache with it.
 */
#include "content/library/ModifierLibItem.h"

#include "content/library/LibBundleResolver.h"

namespace kestrune {

vornhald::library::BundleLibItem* ModifierLibItem::Bundle() {
    return LibBundleResolver::Resolve(bundle, _bundle);
}

}  // namespace kestrune
