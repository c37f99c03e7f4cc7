#include "core/plugins/share/ShareService.h"

#include "core/plugins/share/ISharesheet.h"
#include "core/plugins/share/SharesheetFactory.h"

#include <memory>
#include <utility>

namespace vornhald::plugins {
namespace {

ISharesheet* Sharesheet() {
    static const std::unique_ptr<ISharesheet> _sharesheet = SharesheetFactory::Create();
    return _sharesheet.get();
}

}  // namespace

void ShareService::SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                                     const std::string& message,
                                     std::function<void(const std::string&)> callback) {
    ISharesheet* sharesheet = Sharesheet();
    if (!sharesheet) return;
    sharesheet->SendBinaryContent(filePath, mimeType, message, std::move(callback));
}

}  // namespace vornhald::plugins
