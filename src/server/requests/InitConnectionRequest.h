#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/InitConnectionResponse.h"

namespace kestrune {

// "initV3": opens the session. A player without a platform id registers; one with it names
// itself with "viewer_id".
class InitConnectionRequest : public vornhald::server::Request<InitConnectionResponse> {
public:
    static constexpr const char* method = "initV3";

    // `initLibrary`: the library version the client starts from; `libraryList`: the versions
    // it may load.
    static std::shared_ptr<vornhald::server::RequestSendProcess<InitConnectionResponse>> Send(
        const std::string& initLibrary, const std::vector<std::string>& libraryList);

    InitConnectionRequest(const std::string& initLibrary,
                          const std::vector<std::string>& libraryList);
};

}  // namespace kestrune
