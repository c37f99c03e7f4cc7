/*
 * Supplies no implementation; callers must be ready for an empty pointer.
 */
#include "core/plugins/letterbox/LetterboxFactory.h"

#include "core/plugins/letterbox/ILetterbox.h"

namespace vornhald::plugins {

std::unique_ptr<ILetterbox> LetterboxFactory::Create() { return nullptr; }

}  // namespace vornhald::plugins
