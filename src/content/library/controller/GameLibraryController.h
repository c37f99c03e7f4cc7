#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/library/LibrarySource.h"
#include "core/types/Event.h"
#include "platform/di/TypeLists.h"
#include "platform/tasks/Task.h"

namespace kestrune {

class ILibrarySettings;
class IPlayerLibraryMode;
class LibrariesData;

// Holds the current game library document, loads it into the libraries, remembers where it
// came from, and publishes the version and status texts for the loading screen and the debug
// console. One per application. Main thread only.
class GameLibraryController {
public:
    using LibrarySource = kestrune::LibrarySource;
    using Dependencies = di::Deps<IPlayerLibraryMode, ILibrarySettings>;

    static constexpr const char* LOCAL_LIBRARY_INITIALIZATION_FAILED =
        "local library initialization failed! Please, check libraries in StreamingAssets.";

    // Raised with the version text first and the status text second whenever the document,
    // its source or freshness, or the player's library mode changes.
    static vornhald::Event<const std::string&, const std::string&>& StatusChangedEvent();

    // Listens to the player's library mode changes for as long as the controller lives.
    GameLibraryController(std::shared_ptr<IPlayerLibraryMode> playerController,
                          std::shared_ptr<ILibrarySettings> settingsController);
    GameLibraryController(const GameLibraryController&) = delete;
    GameLibraryController& operator=(const GameLibraryController&) = delete;
    ~GameLibraryController();

    // Makes the document stored on the device, or the shipped one, current (not actual). The
    // task fails with LOCAL_LIBRARY_INITIALIZATION_FAILED when no document or no origin was
    // found, and with the load's own error when the document cannot be loaded.
    tasks::Task<void> LoadDataFromLocal();

    // Makes `librariesData` current: loads it into every library, stores it on the device when
    // `withLocalBackup`, records source and freshness and raises the status. When loading
    // fails, the previous document is loaded again and stays current (nothing is stored, the
    // status is unchanged), and the error reaches the caller.
    void SetData(std::shared_ptr<LibrariesData> librariesData, bool withLocalBackup,
                 std::string dataUrl, LibrarySource source, bool isActual);
    // Records source and freshness without reloading anything and raises the status.
    void ChangeStatus(LibrarySource source, bool isActual);

    // The document's display name: its version ("production" when empty), or its override
    // name as "prod(<name>)"; empty without a document.
    std::string GetCurrentVersionForShow() const;
    // The version or the override name, bare; empty without a document.
    std::string GetCurrentVersionForLog() const;

    // Null before the first load.
    const std::shared_ptr<LibrariesData>& CurrentData() const { return _currentData; }
    // The download URL, or the file name of the shipped copy; empty before the first load.
    const std::string& CurrentUrl() const { return _currentUrl; }
    LibrarySource CurrentSource() const { return _currentSource; }
    // The server confirmed in this run that the current document is the one to use.
    bool CurrentIsActual() const { return _currentIsActual; }

private:
    struct VersionInfo {
        std::optional<std::string> text;
        bool overridden = false;
    };

    VersionInfo GetCurrentVersionInfo() const;
    std::string GetStatusText() const;
    void RaiseStatus() const;
    void OnLibraryModeChangedEvent();
    void LoadLibraries(const std::shared_ptr<LibrariesData>& librariesData);
    void RestoreData(std::shared_ptr<LibrariesData> previousData, std::string previousUrl);

    std::shared_ptr<IPlayerLibraryMode> _playerController;
    std::shared_ptr<ILibrarySettings> _settingsController;
    std::shared_ptr<LibrariesData> _currentData;
    std::string _currentUrl;
    LibrarySource _currentSource = LibrarySource::Undefined;
    bool _currentIsActual = false;
    vornhald::Subscription _libraryModeSubscription;
    // Lets a local load that completes after the controller is gone notice it.
    std::shared_ptr<GameLibraryController*> _lifetime;
};

}  // namespace kestrune
