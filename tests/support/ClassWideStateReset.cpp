/*
 * Runs one long list of resets around each test, game classes before the engine and platform ones
 * beneath them. GoogleTest drives it through the two listener callbacks, which both do the full
 * reset, so between two tests the list runs twice in a row. Each reset must therefore cope with
 * state that is already back at its start. Most holders offer a reset call; for the others the
 * starting value is written out here.
 */
#include "support/ClassWideStateReset.h"

#include "app/purchasing/OstrelleStoreModule.h"
#include "app/support/GameFeedback.h"
#include "content/assets/AssetsHelper.h"
#include "content/assets/WebAssetBundleLoader.h"
#include "content/assets/WebAssetBundleLoadingManager.h"
#include "content/audio/AudioController.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibraryList.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/ads/AdsController.h"
#include "core/config/ConfigurationData.h"
#include "core/config/Secrets.h"
#include "core/device/Hardware.h"
#include "core/device/OperatingSystem.h"
#include "core/juggler/Juggler.h"
#include "core/library/BundleLibItem.h"
#include "core/logging/Syslog.h"
#include "core/plugins/notifications/AndroidNotificationCenter.h"
#include "core/plugins/share/ShareService.h"
#include "core/social/restapi/EventBus.h"
#include "core/storage/UniversalFile.h"
#include "core/timelines/TimelinePlayMode.h"
#include "core/utils/InternetChecker.h"
#include "debug/HUDDelegate.h"
#include "debug/nodes/SessionCheats.h"
#include "platform/android/Bridge.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/OnlineServices.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/haptics/Haptics.h"
#include "platform/net/ConnectivityMonitor.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/PaymentView.h"
#include "platform/tween/Tweens.h"
#include "server/core/RequestController.h"
#include "server/core/logger/IRequestLogger.h"
#include "server/core/logger/RequestLogger.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "server/requests/IAPTestModeWidget.h"
#include "ui/widgets/SwipeManager.h"

namespace testsupport {
namespace {

// The game's own holders first: they may still hold engine objects and handles.
void ResetGameState() {
    vornhald::Juggler::ResetClassState();
    vornhald::audio::AudioController::Reset();
    vornhald::assets::AssetsHelper::Reset();
    vornhald::assets::WebAssetBundleLoadingManager::Reset();
    vornhald::assets::WebAssetBundleLoader::SetStaticUrlSource(nullptr);
    kestrune::caching::FileCacheConfiguration::SetHost({});
    // Subscribers are dropped, not notified. One left by a finished test could refer to a fixture
    // that no longer exists, and would be called by the next test that raises the event.
    kestrune::GameLibraryController::StatusChangedEvent().Clear();
    kestrune::LibraryList::ResetClassState();
    // In spite of its constant-like name this is a mutable class-wide value, so a variant chosen
    // by one test would carry over to the next.
    vornhald::library::BundleLibItem::PREFERRED_ASSET_VARIANT.clear();
    vornhald::server::RequestController::ResetClassState();
    vornhald::server::logger::RequestLogger::ResetClassState();
    vornhald::server::logger::IRequestLogger::RequestNumberChanged().Clear();
    vornhald::social::restapi::EventBus::Instance().Dispose();
    vornhald::config::ConfigurationData::Unload();
    vornhald::config::Secrets::Unload();
    vornhald::debugging::Syslog::Reset();
    vornhald::storage::UniversalFile::OnDiskFull().Clear();
    vornhald::utils::InternetChecker::Reset();
    kestrune::support::GameFeedback::Reset();
    vornhald::ads::AdsController::ResetClassState();
    // The starting value is true, unlike the test mode switch further down, which starts as false.
    vornhald::timelines::TimelinePlayMode::SetPlaying(true);
    vornhald::device::Hardware::Reset();
    vornhald::device::OperatingSystem::Reset();
    vornhald::plugins::ShareService::Reset();
    vornhald::plugins::AndroidNotificationCenter::ResetClassState();
    kestrune::ui::SwipeManager::ResetClassState();
    kestrune::OstrelleStoreModule::ResetClassState();
    kestrune::debugging::HUDDelegate::Reset();
    kestrune::IAPTestModeWidget::SetIsEnabled(false);
    // Takes out a hook that a test may have installed; a callable that captured the test's objects
    // must not outlive them here.
    kestrune::GameRequestController::SetAdministratorHook(nullptr);
    kestrune::debugging::SessionCheats::TakeBack();
    kestrune::TimeUtil::Reset();
}

// What the engine's Application does not reset itself, and what it does (for tests that drive
// the engine's parts without one).
void ResetPlatformState() {
    net::ConnectivityMonitor::Stop();
    ostrelle::OstrelleSdk::Reset();
    ostrelle::PaymentView::Reset();
    android::Bridge::Install(nullptr);
    tween::Tweens::SetErrorHandler(nullptr);
    // Preferences are class-wide too: a value saved by one test would otherwise be found by the
    // next, whose result would then depend on the order of the tests.
    engine::PlayerPrefs::Reset();
    engine::OnlineServices::Reset();
    engine::WebRequest::SetDefaultCaBundle({});
    engine::RenderTexture::ResetClassState();
    engine::Input::Reset();
    engine::Screen::Reset();
    engine::Text::SetDefaultFont(nullptr);
    // Hooks hold the run state of the libraries beside the engine (tasks, tweens, downloads,
    // mixer, next-frame work): dropping them drops that state.
    engine::PlayerLoop::Clear();
    // Comes after the hooks are cleared, so none of them is left to see time set back.
    engine::Time::Reset(nullptr);
    engine::Log::Reset();
    engine::Paths::Reset();
    engine::SystemClock::Reset();
    haptics::Haptics::Reset();
}

}  // namespace

// Keep this order when adding a reset: a class that may hold engine objects belongs in the first
// function, so that it lets go of them before the engine parts are reset.
void ClassWideStateReset::ResetAll() {
    ResetGameState();
    ResetPlatformState();
}

// Resetting before the test as well as after it also covers what was changed outside any test,
// such as by static initialisers or by main before the first one.
void ClassWideStateReset::OnTestStart(const ::testing::TestInfo&) { ResetAll(); }

void ClassWideStateReset::OnTestEnd(const ::testing::TestInfo&) { ResetAll(); }

}  // namespace testsupport
