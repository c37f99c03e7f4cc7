#pragma once

#include <memory>
#include <string>

namespace vornhald::social::restapi {

class EventBus;
class ResponseHandler;

// One call through the hosting page, answered by a text message that the request's handler
// reads. Sent directly with Send, or one at a time through the EventBus.
class Request {
public:
    explicit Request(std::shared_ptr<restapi::ResponseHandler> responseHandler);
    virtual ~Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    const std::shared_ptr<restapi::ResponseHandler>& ResponseHandler() const {
        return _responseHandler;
    }
    // Names the request in the page's answers.
    virtual std::string Key() const = 0;

    void Send();
    // The page's answer: parsed by the handler, then acted on. Ignored once disposed.
    void CheckListener(const std::string& result);
    // Only the first call does anything.
    void Dispose();

protected:
    virtual void PerformCheckListener() = 0;
    virtual void PerformSend() = 0;
    virtual void PerformDispose() = 0;

private:
    friend class EventBus;

    std::shared_ptr<restapi::ResponseHandler> _responseHandler;
    bool _disposed = false;
};

}  // namespace vornhald::social::restapi
