/*
 * Logs each request instead of contacting a store, and answers loads through the handler map of
 * BaseCloud.
 */
#include "core/storage/EditorCloud.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine/core/Log.h"

namespace vornhald::storage {

void EditorCloud::Save(std::string_view uniqueName, std::string_view /*savedData*/) {
    engine::Log::Info(fmt::format("Fake save to cloud by uniqueName={}, editor mode", uniqueName));
}

void EditorCloud::Load(std::string_view uniqueName, Handler onDone) {
    engine::Log::Info(
        fmt::format("Fake loading from cloud by uniqueName={}, editor mode", uniqueName));
    AddHandler(uniqueName, std::move(onDone));
    // Must follow AddHandler: it runs the handler waiting under this key, and with none there it
    // would only log an error.
    NotifySuccess(uniqueName, "");
}

void EditorCloud::Remove(std::string_view uniqueName) {
    engine::Log::Info(
        fmt::format("Fake remove from cloud by uniqueName={}, editor mode", uniqueName));
}

}  // namespace vornhald::storage
