#pragma once

#include <string>

namespace vornhald::social::restapi {

// Reads the page's answer to one request: a code, "#", and the content. The codes a concrete
// handler knows tell success, error, an empty result and a cancel apart.
class ResponseHandler {
public:
    explicit ResponseHandler(std::string requestKey);
    virtual ~ResponseHandler() = default;

    // Whether the last answer could be read: false for a text without "#", whose code and
    // content are unknown (both are left as they were).
    bool Valid() const { return _valid; }
    // True until an answer with text arrives, and again after an empty one.
    bool IsEmpty() const { return _isEmpty; }
    const std::string& Code() const { return _code; }
    const std::string& Content() const { return _content; }

    virtual std::string SuccessCode() const = 0;
    virtual std::string ErrorCode() const = 0;
    virtual std::string NullCode() const = 0;
    virtual std::string CancelCode() const = 0;

    // An empty answer marks the handler empty and keeps the code and content.
    void Parse(const std::string& result);

protected:
    std::string _requestKey;

private:
    bool _valid = false;
    bool _isEmpty = true;
    std::string _code;
    std::string _content;
};

}  // namespace vornhald::social::restapi
