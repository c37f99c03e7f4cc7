#include "core/plugins/letterbox/Letterbox.h"

#include "core/plugins/letterbox/ILetterbox.h"
#include "core/plugins/letterbox/LetterboxFactory.h"

#include <memory>

namespace vornhald::plugins {
namespace {

ILetterbox* Implementation() {
    static const std::unique_ptr<ILetterbox> s_letterbox = LetterboxFactory::Create();
    return s_letterbox.get();
}

}  // namespace

void Letterbox::SetAspectRatio(float x, float y) {
    ILetterbox* letterbox = Implementation();
    if (!letterbox) return;
    letterbox->SetAspectRatio(x, y);
}

void Letterbox::Dispose() {
    ILetterbox* letterbox = Implementation();
    if (!letterbox) return;
    letterbox->Destroy();
}

}  // namespace vornhald::plugins
