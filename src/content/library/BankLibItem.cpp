/*
 * Resolves the record's bundle id through LibBundleResolver, with `_bundle` as the cache.
 */
#include "content/library/BankLibItem.h"

#include "content/library/LibBundleResolver.h"

namespace kestrune {

vornhald::library::BundleLibItem* BankLibItem::Bundle() {
    return LibBundleResolver::Resolve(bundle, _bundle);
}

}  // namespace kestrune
