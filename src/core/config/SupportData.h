#pragma once

#include <string>

namespace vornhald::config {

// Where players reach support: the mail address and subject of a support mail, and the help
// desk's site.
struct SupportData {
    std::string MailAddress;
    std::string MailSubject;
    std::string SiteHost;
};

}  // namespace vornhald::config
