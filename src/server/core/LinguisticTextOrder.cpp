#include "server/core/LinguisticTextOrder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <memory>
#include <stdexcept>

namespace vornhald::server {
namespace {

// One collator per thread: a collator is not safe to share while it compares.
const icu::Collator& EnUsIgnoringCase() {
    thread_local const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(
            icu::Collator::createInstance(icu::Locale::getUS(), status));
        if (U_FAILURE(status) || !made) {
            throw std::runtime_error(std::string("no en-US collation: ") + u_errorName(status));
        }
        // Secondary strength: letters and accents count, case does not.
        made->setStrength(icu::Collator::SECONDARY);
        return made;
    }();
    return *collator;
}

}  // namespace

int LinguisticTextOrder::Compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = EnUsIgnoringCase().compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("collation failed: ") + u_errorName(status));
    return static_cast<int>(result);
}

}  // namespace vornhald::server
