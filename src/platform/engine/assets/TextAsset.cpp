/*
 * Stores the bytes as given, without converting any encoding.
 */
#include "platform/engine/assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string bytes, std::string name)
    : Object(std::move(name)), bytes_(std::move(bytes)) {}

}  // namespace engine
