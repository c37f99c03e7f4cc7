/*
 * Prepares the burn warning: Preload copies the card and turns the time into minutes, then Load
 * shows the picture and puts the time into the description. Preload therefore has to come before
 * Load. A missing card or generation is logged, but the texts are still shown.
 */
#include "ui/collection/CharacterBurnInfoWindow.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/LocaleText.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "ui/collection/CardWindowPicture.h"

#include <fmt/format.h>

#include <charconv>

namespace kestrune::ui {

void CharacterBurnInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterBurnInfoWindow>("CharacterBurnInfoWindow");
}

std::string CharacterBurnInfoWindow::MinutesText(const std::string& seconds) {
    float value = 0.0f;
    const char* end = seconds.data() + seconds.size();
    const auto [ptr, error] = std::from_chars(seconds.data(), end, value);
    // The whole text must be a number: "450" gives 450 / 60 and so "7.5", while "90s" stops at the
    // "s" and comes back unchanged, as does an empty text.
    if (error != std::errc() || ptr != end) return seconds;
    return fmt::format("{}", value / 60.0f);
}

void CharacterBurnInfoWindow::Preload(ScreensManager* screensManager,
                                      const CharactersData::Character* character,
                                      const std::string& timeToBurn) {
    SetScreensManager(screensManager);
    // Copied, so the caller's card need not outlive the window. A null card leaves the stored one
    // as it was.
    if (character != nullptr) _character = *character;
    _timeToBurn = MinutesText(timeToBurn);
}

void CharacterBurnInfoWindow::Load() {
    Window::Load();
    const bool hasGeneration = _character && _character->CurrentGeneration;
    ShowPicture(hasGeneration ? _character->CurrentGeneration->Image : std::string());
    if (!hasGeneration) {
        // With no card both flags read True; with a card that lacks a generation only the second
        // does.
        VH_LOG_WARNING(fmt::format("character is null {0}; CurrentGeneration is null == {1}",
                                   !_character ? "True" : "False",
                                   !hasGeneration ? "True" : "False"));
    }
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale == nullptr) return;
    ShowTexts(*locale, locale->windows.characterBurnInfo.title,
              LocaleText::Replace(locale->windows.characterBurnInfo.description, LocaleText::TIME,
                                  _timeToBurn));
}

}  // namespace kestrune::ui
