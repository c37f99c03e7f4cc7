#pragma once

#include <string>

namespace engine {

// The body a request sends, with its Content-Type (used unless a request header sets one).
class UploadHandler {
public:
    explicit UploadHandler(std::string data, std::string contentType = "application/octet-stream");

    const std::string& data() const { return data_; }
    const std::string& contentType() const { return contentType_; }
    void SetContentType(std::string contentType) { contentType_ = std::move(contentType); }

private:
    std::string data_;
    std::string contentType_;
};

}  // namespace engine
