/*
 * Supplies the share implementation, an AndroidSharesheet that the caller owns through the
 * returned pointer.
 */
#include "core/plugins/share/SharesheetFactory.h"

#include "core/plugins/share/AndroidSharesheet.h"

namespace vornhald::plugins {

std::unique_ptr<ISharesheet> SharesheetFactory::Create() {
    return std::make_unique<AndroidSharesheet>();
}

}  // namespace vornhald::plugins
