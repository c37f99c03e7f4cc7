/*
 * Switches the game from one library document to another and reports the result as two short
 * texts. A document arrives through SetData, either directly or from LoadDataFromLocal, which asks
 * LocalLibraryProvider for the device's copy. SetData loads the document into the shared
 * LibraryList first and only then stores it, records its source and raises the status, so a failed
 * load leaves those later steps undone. ChangeStatus and a change of library mode raise the status
 * without touching the libraries.
 */
#include "content/library/controller/GameLibraryController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "content/library/ILibrarySettings.h"
#include "content/library/LibrariesData.h"
#include "content/library/LibraryList.h"
#include "content/library/controller/IPlayerLibraryMode.h"
#include "content/library/provider/LocalLibraryProvider.h"
#include "core/logging/Debug.h"
#include "platform/tasks/CompletionSource.h"

namespace kestrune {

namespace {

using library::provider::FileLoaderType;
using library::provider::LibraryFileType;
using library::provider::LocalLibraryProvider;

const char* ModeLabel(LibraryMode mode) {
    switch (mode) {
        case LibraryMode::Undefined: return "undef";
        case LibraryMode::Main: return "main";
        case LibraryMode::Ab: return "ab";
        case LibraryMode::Hack: return "hack";
    }
    // Reached only by a value outside the enum, which then shows as an empty label.
    return "";
}

const char* SourceLabel(LibrarySource source) {
    switch (source) {
        case LibrarySource::Undefined: return "undef";
        case LibrarySource::Server: return "server";
        case LibrarySource::Cache: return "cache";
        case LibrarySource::Embed: return "embed";
    }
    return "";
}

}  // namespace

vornhald::Event<const std::string&, const std::string&>&
GameLibraryController::StatusChangedEvent() {
    // Created on first use and shared by the whole process, so a listener can subscribe before a
    // controller exists.
    static vornhald::Event<const std::string&, const std::string&> event;
    return event;
}

GameLibraryController::GameLibraryController(std::shared_ptr<IPlayerLibraryMode> playerController,
                                             std::shared_ptr<ILibrarySettings> settingsController)
    : _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)),
      _lifetime(std::make_shared<GameLibraryController*>(this)) {
    // Checked before the subscription below, which dereferences the player controller.
    if (!_playerController || !_settingsController) {
        throw std::invalid_argument("GameLibraryController: no player controller or settings");
    }
    _libraryModeSubscription = _playerController->LibraryModeChangedEvent().Subscribe(
        [this] { OnLibraryModeChangedEvent(); });
}

GameLibraryController::~GameLibraryController() = default;

tasks::Task<void> GameLibraryController::LoadDataFromLocal() {
    tasks::CompletionSource<void> completion;
    auto provider = std::make_shared<LocalLibraryProvider>(_settingsController, LibraryFileType::Gz,
                                                           FileLoaderType::WebRequest);
    // The callback holds only a weak reference, so a pending load does not keep the controller
    // usable after its destruction. Once `_lifetime` is gone, lock() returns null and the task is
    // cancelled instead of `this` being used.
    std::weak_ptr<GameLibraryController*> lifetime = _lifetime;
    // With a usable stored copy the callback runs before this call returns, and the task handed
    // out below is already complete.
    provider->TryGetLibrariesData([lifetime, completion](std::shared_ptr<LibrariesData> data,
                                                         const std::string& dataUrl,
                                                         LibrarySource dataSource) {
        const auto self = lifetime.lock();
        if (!self) {
            completion.TrySetCanceled();
            return;
        }
        if (!data || dataUrl.empty()) {
            completion.TrySetException(
                std::make_exception_ptr(std::runtime_error(LOCAL_LIBRARY_INITIALIZATION_FAILED)));
            return;
        }
        // The callback runs inside the provider's call chain, so a load error goes into the task
        // instead of being thrown through that chain.
        try {
            (*self)->SetData(std::move(data), false, dataUrl, dataSource, false);
        } catch (...) {
            completion.TrySetException(std::current_exception());
            return;
        }
        completion.TrySetResult();
    });
    return completion.Task();
}

void GameLibraryController::SetData(std::shared_ptr<LibrariesData> librariesData,
                                    bool withLocalBackup, std::string dataUrl, LibrarySource source,
                                    bool isActual) {
    if (!librariesData) throw std::invalid_argument("GameLibraryController.SetData: no data");
    // The old document and URL are kept aside until the load succeeds, because RestoreData needs
    // both to go back. Source and freshness are not changed before that point and still describe
    // the old document after a failure.
    std::shared_ptr<LibrariesData> previousData = std::exchange(_currentData, librariesData);
    VH_LOG_WARNING("GameLibraryController.CurrentUrl = " + dataUrl);
    std::string previousUrl = std::exchange(_currentUrl, std::move(dataUrl));
    try {
        LoadLibraries(_currentData);
    } catch (...) {
        RestoreData(std::move(previousData), std::move(previousUrl));
        throw;
    }
    // Storing comes after loading, so a document that the libraries reject never replaces the copy
    // on the device.
    if (withLocalBackup) LocalLibraryProvider::SaveLibrariesData(*_currentData, _currentUrl);
    _currentSource = source;
    _currentIsActual = isActual;
    RaiseStatus();
}

void GameLibraryController::LoadLibraries(const std::shared_ptr<LibrariesData>& librariesData) {
    LibraryList& libraries = LibraryList::Instance();
    libraries.ClearData();
    libraries.LoadData(librariesData);
}

// A document that fails half-way would leave some libraries on it and some on the one before;
// the previous document loaded before, so it takes its place again whole.
void GameLibraryController::RestoreData(std::shared_ptr<LibrariesData> previousData,
                                        std::string previousUrl) {
    _currentData = std::move(previousData);
    _currentUrl = std::move(previousUrl);
    // When the very first document fails there is nothing to go back to, so the libraries are
    // emptied of whatever the failed load left in them.
    if (!_currentData) {
        LibraryList::Instance().ClearData();
        return;
    }
    try {
        LoadLibraries(_currentData);
    } catch (const std::exception& error) {
        // This error is logged and not thrown, so the caller of SetData receives the original one.
        // The controller ends up without a document rather than with a half-loaded one.
        vornhald::debugging::Debug::LogException(error);
        LibraryList::Instance().ClearData();
        _currentData = nullptr;
        _currentUrl.clear();
    }
}

void GameLibraryController::ChangeStatus(LibrarySource source, bool isActual) {
    _currentSource = source;
    _currentIsActual = isActual;
    RaiseStatus();
}

GameLibraryController::VersionInfo GameLibraryController::GetCurrentVersionInfo() const {
    if (!_currentData) return {std::nullopt, false};
    // An override name wins over the version: with override "x" and version "1.2" the result is
    // "x", shown as "prod(x)" and logged as "x".
    if (!_currentData->overrideLibrary.empty()) return {_currentData->overrideLibrary, true};
    if (_currentData->version.empty()) return {"production", false};
    return {_currentData->version, false};
}

std::string GameLibraryController::GetCurrentVersionForLog() const {
    return GetCurrentVersionInfo().text.value_or("");
}

std::string GameLibraryController::GetCurrentVersionForShow() const {
    const VersionInfo info = GetCurrentVersionInfo();
    const std::string text = info.text.value_or("");
    return info.overridden ? "prod(" + text + ")" : text;
}

std::string GameLibraryController::GetStatusText() const {
    // Without a document the text is empty. Otherwise it joins mode, source and freshness: a
    // stored copy loaded by LoadDataFromLocal in Main mode gives "main | cache ?", and the
    // question mark becomes a check mark once the document is marked actual.
    if (!_currentData) return {};
    return std::string(ModeLabel(_playerController->GetCurrentLibraryMode())) + " | " +
           SourceLabel(_currentSource) + " " + (_currentIsActual ? "✓" : "?");
}

void GameLibraryController::RaiseStatus() const {
    StatusChangedEvent().Raise(GetCurrentVersionForShow(), GetStatusText());
}

void GameLibraryController::OnLibraryModeChangedEvent() { RaiseStatus(); }

}  // namespace kestrune
