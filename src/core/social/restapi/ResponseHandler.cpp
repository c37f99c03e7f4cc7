#include "core/social/restapi/ResponseHandler.h"

#include <utility>

namespace vornhald::social::restapi {

ResponseHandler::ResponseHandler(std::string requestKey) : _requestKey(std::move(requestKey)) {}

void ResponseHandler::Parse(const std::string& result) {
    if (result.empty()) {
        _valid = true;
        _isEmpty = true;
        return;
    }
    _isEmpty = false;
    const auto separator = result.find('#');
    if (separator == std::string::npos) {
        _valid = false;
        return;
    }
    _valid = true;
    _code = result.substr(0, separator);
    _content = result.substr(separator + 1);
}

}  // namespace vornhald::social::restapi
