#include "server/core/RequestSettings.h"

#include "core/config/Secrets.h"

namespace vornhald::server {

const std::string& RequestSettings::ServerKey() {
    return config::Secrets::Instance().Get(SERVER_KEY_SECRET);
}

}  // namespace vornhald::server
