/*
 * Declares the selection request, which joins a character id with a selection index.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharSelectResponse.h"

namespace kestrune {

// "char.select".
class CharSelectRequest : public vornhald::server::Request<CharSelectResponse> {
public:
    static constexpr const char* method = "char.select";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharSelectResponse>> Send(
        const std::string& charId, std::int32_t selectIndex);

    // Two required parameters without defaults mean that a selection can't be built without naming
    // its index.
    CharSelectRequest(const std::string& charId, std::int32_t selectIndex);
};

}  // namespace kestrune
