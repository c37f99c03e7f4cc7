#pragma once

#include "platform/engine/core/AsyncOperation.h"

#include <memory>

namespace engine {

class WebRequest;

// The operation of a sent WebRequest; done when the request is.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::weak_ptr<WebRequest> request);

    // Null once the request is gone.
    std::shared_ptr<WebRequest> webRequest() const { return request_.lock(); }
    float progress() const override;

private:
    friend class WebRequest;

    void Finish() { Complete(); }

    std::weak_ptr<WebRequest> request_;
};

}  // namespace engine
