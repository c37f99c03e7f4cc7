/*
 * Opens the session with the stored platform id and locale, the caller's library versions and the
 * device model.
 */
#include "server/requests/InitConnectionRequest.h"

#include "core/device/EngineSystemInfo.h"
#include "server/core/AuthData.h"
#include "server/core/RequestController.h"
#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

// The auth data is read during construction, so it has to be in place before Send is called;
// filling it in later does not alter a request already built.
InitConnectionRequest::InitConnectionRequest(const std::string& initLibrary,
                                             const std::vector<std::string>& libraryList)
    : Request(method, true, true) {
    std::string platformId;
    std::string locale;
    // Without a controller both strings stay empty, and the request registers and passes an empty
    // language.
    if (auto* controller = vornhald::server::RequestController::Instance()) {
        platformId = controller->AuthData().platformId;
        locale = controller->AuthData().locale;
    }
    // One of the two arguments is added, never both: a platform id of "123" gives viewer_id "123",
    // and an empty one gives register "true".
    if (platformId.empty()) {
        AddArgument("register", "true");
    } else {
        AddArgument("viewer_id", platformId);
    }
    AddArgument("language", locale);
    AddArgument("initLibrary", initLibrary);
    AddArgument("libraryList", RequestArgumentFormat::QuotedList(libraryList));
    AddArgument("deviceName", vornhald::device::EngineSystemInfo::DeviceModel());
}

std::shared_ptr<vornhald::server::RequestSendProcess<InitConnectionResponse>>
InitConnectionRequest::Send(const std::string& initLibrary,
                            const std::vector<std::string>& libraryList) {
    auto request = std::make_shared<InitConnectionRequest>(initLibrary, libraryList);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
