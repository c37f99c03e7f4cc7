#include "core/social/restapi/ResponseHandler.h"

#include <utility>

namespace vornhald::social::restapi {

ResponseHandler::ResponseHandler(std::string requestKey) : _requestKey(std::move(requestKey)) {}

void ResponseHandler::Parse(const std::string& result) {
    if (result.empty()) {
        valid_ = true;
        isEmpty_ = true;
        return;
    }
    isEmpty_ = false;
    const auto separator = result.find('#');
    if (separator == std::string::npos) {
        valid_ = false;
        return;
    }
    valid_ = true;
    code_ = result.substr(0, separator);
    content_ = result.substr(separator + 1);
}

}  // namespace vornhald::social::restapi
