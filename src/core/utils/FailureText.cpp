/*
 * Rethrows the stored exception to reach its text and wraps that in a fixed frame; the pointer
 * must not be null, as std::rethrow_exception requires.
 */
#include "core/utils/FailureText.h"

namespace vornhald::utils {
namespace {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::string FailureText::Of(const std::exception_ptr& error) {
    return "msg=" + MessageOf(error) + ", stack=" + " stackEnd";
}

}  // namespace vornhald::utils
