/*
 * Turns optional arguments, form fields and the player into required ones: each accessor returns
 * the value or throws a MethodError.
 */
#include "MethodContext.h"

#include "MethodError.h"

namespace kestrune::devserver {

std::string MethodContext::RequireArg(const char* name) const {
    auto value = request.Arg(name);
    if (!value) throw MethodError(ErrorCode::REQUIRED_PARAM, std::string("no argument ") + name);
    return *value;
}

std::string MethodContext::RequireField(const char* name) const {
    auto value = request.Field(name);
    if (!value) throw MethodError(ErrorCode::REQUIRED_PARAM, std::string("no form field ") + name);
    return *value;
}

// Returns the context's own player, not a copy, so changes made through it are seen by everyone
// using this context.
Player& MethodContext::RequirePlayer() const {
    if (!player) throw MethodError(ErrorCode::USER_NOT_FOUND, "no such player");
    return *player;
}

}  // namespace kestrune::devserver
