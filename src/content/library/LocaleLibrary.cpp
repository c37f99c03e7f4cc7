/*
 * Takes the document pointer from Data() once on load and drops it on clear, so Locale() is a
 * plain member read.
 */
#include "content/library/LocaleLibrary.h"

namespace kestrune {

LocaleLibrary::LocaleLibrary() : BaseSingleDataLibrary("locale") {}

void LocaleLibrary::OnLoaded() { locale_ = Data(); }

void LocaleLibrary::OnClear() { locale_ = nullptr; }

}  // namespace kestrune
