#pragma once

#include <string>
#include <string_view>

namespace crypto::detail {

// `what` followed by OpenSSL's reasons for the last failure, which it empties, so that a later
// failure never reports an old reason.
std::string OpenSslErrorText(std::string_view what);

}  // namespace crypto::detail
