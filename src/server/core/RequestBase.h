#pragma once

#include "platform/engine/web/WebForm.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornhald::server {

// What a request holds whatever its answer type: the server method, the query arguments, the
// form fields and the flags. Requests are made with std::make_shared: the send process keeps
// the request it sends.
class RequestBase : public std::enable_shared_from_this<RequestBase> {
public:
    // Name and value pairs in the order of adding.
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    RequestBase(const RequestBase&) = delete;
    RequestBase& operator=(const RequestBase&) = delete;
    virtual ~RequestBase();

    // The server method, e.g. "battle.create".
    const std::string& Method() const { return _method; }
    // Sent in the URL.
    const Arguments& Args() const { return _args; }
    // Sent in the body of a POST.
    const engine::WebForm& WwwFormData() const { return _wwwFormData; }
    // For each form field name, the first value added: what the signature covers.
    const Arguments& WwwArgs() const { return _wwwArgs; }

    // May still be sent after a fatal server error.
    bool CanSendOnFatalError() const { return _canSendOnFatalError; }
    void SetCanSendOnFatalError(bool value) { _canSendOnFatalError = value; }
    // Writes request and answer lines to the request log.
    bool NeedLog() const { return _needLog; }
    // The request line then carries the form fields and the answer line the answer text.
    bool IncludeLogDetails() const { return _includeLogDetails; }

    // Adds a query argument; throws std::invalid_argument for a name that is already there.
    // Request classes add their own; the game's controller adds the session argument.
    void AddArgument(std::string key, std::string value);
    bool HasArgument(std::string_view key) const;

protected:
    RequestBase(std::string method, bool includeLogDetails, bool needLog);

    // Adds a form field, sent also when the name repeats; only the first value is signed.
    void AddWWWArgument(std::string key, std::string value);
    // A binary form part (multipart body); never signed.
    void AddBinaryData(std::string fieldName, std::string contents, std::string fileName = {},
                       std::string mimeType = {});

private:
    std::string _method;
    Arguments _args;
    engine::WebForm _wwwFormData;
    Arguments _wwwArgs;
    bool _canSendOnFatalError = false;
    bool _needLog = false;
    bool _includeLogDetails = false;
};

}  // namespace vornhald::server
