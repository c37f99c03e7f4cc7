// Server answers: the envelope (error, redirect, response, system blocks) read as the request
// path reads it; a bad answer becomes a parse error for the caller.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "core/utils/JsonUtility.h"
#include "server/core/RequestError.h"
#include "server/core/RequestSendCore.h"
#include "server/core/Response.h"
#include "server/core/responses/StatResponse.h"
#include "support/FuzzInput.h"

namespace {

// Reads one answer as the envelope around payload type T and then touches its blocks. A failure to
// read goes to ParseError with the exception's text, as a caller would get it.
template <class T>
void ReadEnvelope(const std::string& answer) {
    using Envelope = vornhald::server::Response::ResponseData<T>;
    // Declared outside the try block because the checks after it still need it.
    Envelope envelope;
    try {
        envelope = vornhald::utils::JsonUtility::FromJson<Envelope>(answer);
    } catch (const std::exception& failure) {
        (void)vornhald::server::RequestSendCore::ParseError("fuzz", answer, failure.what());
        return;
    }
    (void)envelope.redirect.IsPresent();
    (void)envelope.error.IsPresent();
    (void)envelope.system.IsPresent();
    // The error fields are turned into a ServerError only when the answer carried an error block.
    if (envelope.error.IsPresent()) {
        (void)vornhald::server::RequestSendCore::ServerError(
            envelope.error.code, envelope.error.message, envelope.error.stack);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression makes the static's initializer call QuietLog once for the whole run.
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::string answer(fuzz::AsText(data, size));
    // The same bytes are read with two payload types, since text that fits one may fail in the
    // other.
    ReadEnvelope<vornhald::server::Response>(answer);
    ReadEnvelope<vornhald::server::responses::StatResponse>(answer);
    return 0;
}
