#include "core/plugins/share/ShareService.h"

#include "core/plugins/share/ISharesheet.h"
#include "core/plugins/share/SharesheetFactory.h"

#include <memory>
#include <utility>

namespace vornhald::plugins {
namespace {

std::unique_ptr<ISharesheet>& Slot() {
    static std::unique_ptr<ISharesheet> _sharesheet;
    return _sharesheet;
}

ISharesheet* Sharesheet() {
    auto& slot = Slot();
    if (!slot) slot = SharesheetFactory::Create();
    return slot.get();
}

}  // namespace

void ShareService::SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                                     const std::string& message,
                                     std::function<void(const std::string&)> callback) {
    ISharesheet* sharesheet = Sharesheet();
    if (!sharesheet) return;
    sharesheet->SendBinaryContent(filePath, mimeType, message, std::move(callback));
}

void ShareService::Reset() { Slot().reset(); }

}  // namespace vornhald::plugins
