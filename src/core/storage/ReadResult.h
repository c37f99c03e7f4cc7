#pragma once

#include <optional>
#include <string>

namespace vornhald::storage {

// The outcome of a storage read. A successful read may carry no data (a plain key that was
// never written), which is not the same as carrying the empty text.
struct ReadResult {
    ReadResult(bool isSuccess, std::optional<std::string> error, std::optional<std::string> data);

    static ReadResult Success(std::optional<std::string> data);
    static ReadResult Fail(std::optional<std::string> error);

    bool operator==(const ReadResult&) const = default;

    bool IsSuccess;
    // The reason when IsSuccess is false, absent otherwise.
    std::optional<std::string> Error;
    // The value read when IsSuccess is true (absent for a missing key), absent otherwise.
    std::optional<std::string> Data;
};

}  // namespace vornhald::storage
