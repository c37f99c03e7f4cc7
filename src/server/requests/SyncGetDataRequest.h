/*
 * Declares the download half of the record sync, answered by SyncGetDataResponse;
 * SyncSetDataRequest is the upload half.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/SyncGetDataResponse.h"

namespace kestrune {

// "sync.getData": the local record the server stores.
class SyncGetDataRequest : public vornhald::server::Request<SyncGetDataResponse> {
public:
    static constexpr const char* method = "sync.getData";

    // The record arrives through the returned process.
    static std::shared_ptr<vornhald::server::RequestSendProcess<SyncGetDataResponse>> Send();

    SyncGetDataRequest();
};

}  // namespace kestrune
