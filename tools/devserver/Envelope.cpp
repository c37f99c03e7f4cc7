/*
 * Builds the JSON object of an answer: one member for the outcome beside the "system" block, which
 * the caller passes in complete. The parts are taken by value and moved in, so a large response
 * need not be copied.
 */
#include "Envelope.h"

namespace kestrune::devserver {

json::Value Envelope::Success(json::Value response, json::Value system) {
    return {{"response", std::move(response)}, {"system", std::move(system)}};
}

json::Value Envelope::Error(int code, const std::string& message, json::Value system) {
    return {{"error", {{"code", code}, {"type", "server"}, {"message", message}}},
            {"system", std::move(system)}};
}

json::Value Envelope::Redirect(const std::string& project, const std::string& host,
                               const std::string& pid, json::Value system) {
    return {{"redirect", {{"project", project}, {"host", host}, {"pid", pid}}},
            {"system", std::move(system)}};
}

}  // namespace kestrune::devserver
