#pragma once

#include <memory>

#include "platform/json/Fields.h"
#include "player/LocalData.h"
#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/SyncSetDataResponse.h"

namespace kestrune {

// "sync.setData": uploads the whole local record in the form field "game". Its failures open no
// window: the next upload tick tries again.
class SyncSetDataRequest : public vornhald::server::Request<SyncSetDataResponse> {
public:
    // The document of the form field.
    struct Game {
        LocalData syncData;
    };

    static constexpr const char* method = "sync.setData";

    static std::shared_ptr<vornhald::server::RequestSendProcess<SyncSetDataResponse>> Send(
        const LocalData& localData);

    explicit SyncSetDataRequest(const LocalData& localData);
};

JSON_FIELDS(SyncSetDataRequest::Game, syncData)

}  // namespace kestrune
