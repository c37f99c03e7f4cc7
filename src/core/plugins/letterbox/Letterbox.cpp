/*
 * Forwards both calls through the shared facade to the factory's implementation; with the null
 * this build's factory gives, neither lambda has a letterbox to act on.
 */
#include "core/plugins/letterbox/Letterbox.h"

#include "core/plugins/PlatformFacade.h"
#include "core/plugins/letterbox/ILetterbox.h"
#include "core/plugins/letterbox/LetterboxFactory.h"

namespace vornhald::plugins {
namespace {

using Facade = PlatformFacade<ILetterbox, LetterboxFactory>;

}  // namespace

void Letterbox::SetAspectRatio(float x, float y) {
    Facade::With([&](ILetterbox& letterbox) { letterbox.SetAspectRatio(x, y); });
}

void Letterbox::Dispose() {
    Facade::With([](ILetterbox& letterbox) { letterbox.Destroy(); });
}

}  // namespace vornhald::plugins
