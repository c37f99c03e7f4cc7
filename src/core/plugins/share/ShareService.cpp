/*
 * Routes a share request through one facade to the share sheet its factory provides; Reset goes to
 * the same facade.
 */
#include "core/plugins/share/ShareService.h"

#include "core/plugins/PlatformFacade.h"
#include "core/plugins/share/ISharesheet.h"
#include "core/plugins/share/SharesheetFactory.h"

#include <utility>

namespace vornhald::plugins {
namespace {

using Facade = PlatformFacade<ISharesheet, SharesheetFactory>;

}  // namespace

void ShareService::SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                                     const std::string& message,
                                     std::function<void(const std::string&)> callback) {
    // Captures by reference so the callback can be moved on; this relies on the lambda running
    // before With returns.
    Facade::With([&](ISharesheet& sharesheet) {
        sharesheet.SendBinaryContent(filePath, mimeType, message, std::move(callback));
    });
}

void ShareService::Reset() { Facade::Reset(); }

}  // namespace vornhald::plugins
