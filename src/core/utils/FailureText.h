#pragma once

#include <exception>
#include <string>

namespace vornhald::utils {

// How a caught failure is written into the text of the error that reports it.
class FailureText {
public:
    // "msg=<what()>, stack= stackEnd"; "unknown error" stands for a failure that is no
    // std::exception. C++ exceptions carry no stack trace, so the stack part stays empty.
    static std::string Of(const std::exception_ptr& error);
};

}  // namespace vornhald::utils
