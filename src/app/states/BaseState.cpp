/*
 * Copies the view into a string to build the tagged line.
 */
#include "app/states/BaseState.h"

#include "core/logging/Debug.h"

#include <string>

namespace kestrune {

void BaseState::Log(std::string_view text) {
    VH_LOG("<color=black>" + std::string(text) + "</color>");
}

}  // namespace kestrune
