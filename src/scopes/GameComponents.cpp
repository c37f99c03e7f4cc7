/*
 * Runs the registrations of the layers in turn, from timelines and audio through the shell, UI,
 * tutorial and debug components to the lifetime scopes. It belongs before the loading of scenes or
 * templates that name these types.
 */
#include "scopes/GameComponents.h"

#include "app/AppComponents.h"
#include "content/audio/AppAudio.h"
#include "content/audio/AudioDatabase.h"
#include "core/timelines/CustomTimelines.h"
#include "debug/DebugComponents.h"
#include "scopes/GameLifetimeScope.h"
#include "scopes/SessionLifetimeScope.h"
#include "tutorial/TutorialComponents.h"
#include "ui/UiComponents.h"

namespace kestrune {

void GameComponents::RegisterAll() {
    vornhald::timelines::CustomTimelines::RegisterTypes();
    vornhald::audio::AudioDatabase::RegisterType();
    audio::AppAudio::RegisterComponent();
    AppComponents::RegisterAll();
    ui::UiComponents::RegisterAll();
    TutorialComponents::RegisterAll();
    debugging::DebugComponents::RegisterAll();
    GameLifetimeScope::RegisterComponent();
    SessionLifetimeScope::RegisterComponent();
}

}  // namespace kestrune
