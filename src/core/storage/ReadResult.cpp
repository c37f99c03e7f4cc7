/*
 * Builds read outcomes; the two factories keep the rule that a success carries no error and a
 * failure no data, which the constructor itself does not check.
 */
#include "core/storage/ReadResult.h"

#include <utility>

namespace vornhald::storage {

ReadResult::ReadResult(bool isSuccess, std::optional<std::string> error,
                       std::optional<std::string> data)
    : IsSuccess(isSuccess), Error(std::move(error)), Data(std::move(data)) {}

ReadResult ReadResult::Success(std::optional<std::string> data) {
    return ReadResult(true, std::nullopt, std::move(data));
}

ReadResult ReadResult::Fail(std::optional<std::string> error) {
    return ReadResult(false, std::move(error), std::nullopt);
}

}  // namespace vornhald::storage
