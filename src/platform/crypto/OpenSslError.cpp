#include "platform/crypto/OpenSslError.h"

#include <openssl/err.h>

namespace crypto::detail {

std::string OpenSslErrorText(std::string_view what) {
    std::string text(what);
    unsigned long code = 0;
    while ((code = ERR_get_error()) != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        text += text.size() == what.size() ? ": " : "; ";
        text += reason;
    }
    return text;
}

}  // namespace crypto::detail
