// Library switching of GameRequestController: which game library version the player must use
// (main, an A/B test, an administrator's hack library), its download from the content delivery
// endpoint, validation and application.

#include "server/game/GameRequestController.h"

#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "content/library/LibraryList.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/core/StaticContentUtil.h"
#include "server/game/IErrorWindows.h"
#include "server/requests/AbStartRequest.h"
#include "server/responses/AbStartResponse.h"

#include <fmt/format.h>

#include <exception>

namespace kestrune {
namespace {

using vornhald::debugging::Debug;

const char* ModeName(LibraryMode mode) {
    switch (mode) {
        case LibraryMode::Undefined: return "Undefined";
        case LibraryMode::Main: return "Main";
        case LibraryMode::Ab: return "Ab";
        case LibraryMode::Hack: return "Hack";
    }
    // Reached when the value matches no enumerator, which a cast from a number can produce.
    return "Undefined";
}

// The prefix is the whole format string, with positional fields {0} to {5} in the order of the
// arguments below. It is a run-time value, so fmt can't check it while compiling; a malformed
// string throws when logged.
void LogInfo(const char* prefix, const GameRequestController::LibrarySwitchInfo& info) {
    VH_LOG(fmt::format(fmt::runtime(prefix), ModeName(info.Mode), info.Libver, info.URL, info.AbId,
                       info.AbTrack, info.AbName));
}

}  // namespace

// Runs the preconditions for a library switch, then the switch itself. A failed precondition is
// not an error for the caller: onDone still runs, either at once or when the player cancels the
// update window.
void GameRequestController::TryCheckAbTest(std::function<void()> onDone) {
    VH_LOG("TryCheckAbTest start...");
    // Holds onDone by reference, so this lambda may only be called before the function returns and
    // before onDone is moved away below.
    const auto skip = [&onDone](const char* warning) {
        VH_LOG_WARNING(warning);
        if (onDone) onDone();
    };
    if (!vornhald::utils::InternetChecker::IsConnectionAvailable())
        return skip("Internet not available. AbTest skipped.");
    if (!_initResponseControl) return skip("InitResponseControl not found. AbTest skipped.");
    // An outdated client under this version gets the update window, with onDone as its cancel
    // action. Under the soft version below, the check is skipped with just a warning.
    if (CheckClientNeedUpdateForAb(_initResponseControl->libraryUpdateVersionV2)) {
        VH_LOG_WARNING("Client version is not valid for libraryUpdateVersionV2. AbTest skipped.");
        ShowLibraryNeedUpdateConfirmWindow(std::move(onDone));
        return;
    }
    if (CheckClientNeedUpdateForAb(_initResponseControl->softLibraryUpdateVersionV2))
        return skip("Client version is not valid for softLibraryUpdateVersionV2. AbTest skipped.");
    if (!_initResponseAb) return skip("_initResponseAb not found. AbTest skipped");

    TryUpdateGameLibrary([this, alive = std::weak_ptr<int>(_alive), onDone = std::move(onDone)](
                             bool success, bool currentLibraryUsed) {
        // If the controller is gone, onDone still runs but no member is touched. A switch to a
        // newly loaded library ends here too; a failure, or a library that was already in use,
        // goes on to CheckCurrentGameLibrary.
        if (alive.expired() || (success && !currentLibraryUsed)) {
            if (onDone) onDone();
            return;
        }
        CheckCurrentGameLibrary(onDone);
    });
}

// Answers true just for an error-free comparison that puts the client below the needed version. An
// empty requirement or a failed comparison answers false, so bad version text does not block the
// player.
bool GameRequestController::CheckClientNeedUpdateForAb(const std::string& libraryUpdateVersion) {
    if (libraryUpdateVersion.empty()) return false;
    const std::string client = vornhald::device::OperatingSystem::GameVersion();
    VH_LOG("checking client version for AB. clientVersion: " + client +
           " / needVersion: " + libraryUpdateVersion);
    bool error = false;
    const int compared = CompareAppVersions(client, libraryUpdateVersion, error);
    return !error && compared < 0;
}

void GameRequestController::ShowLibraryNeedUpdateConfirmWindow(std::function<void()> onCanceled) {
    // Without a window service or its texts the player can't be asked, so the flow continues as if
    // the window had been cancelled.
    if (!_errorWindows || !_initResponseControl) {
        if (onCanceled) onCanceled();
        return;
    }
    const auto& texts = _initResponseControl->window.libraryUpdate;
    // The callbacks come in the opposite order to the button texts: the cancel action first, then
    // the confirm action.
    _errorWindows->ShowLibraryUpdate(texts.title, texts.description, texts.okBtn, texts.cancelBtn,
                                     std::move(onCanceled),
                                     [this] { RedirectToMarketAndQuitApplication(); });
}

// Works in two phases: GetLibrarySwitchInfos builds a list of candidates from least to most
// preferred, then TryUpdateFromIndex walks it from the end. onDone receives success and whether
// the library already in use was kept.
void GameRequestController::TryUpdateGameLibrary(std::function<void(bool, bool)> onDone) {
    VH_LOG("# TryUpdateGameLibrary");
    auto infos = std::make_shared<std::vector<LibrarySwitchInfo>>();
    GetLibrarySwitchInfos(infos, [this, infos, onDone = std::move(onDone)] {
        // The hack requests are one-shot. They are cleared once the list is built, because
        // building it reads them; clearing them earlier would lose the request.
        EnableLibraryHackModeOnUpdate = false;
        InitLibverHackLibrary.reset();
        TargetLibraryHackLibver.reset();
        DisableLibraryHackModeOnUpdate = false;
        TryUpdateFromIndex(infos, static_cast<int>(infos->size()) - 1, onDone);
    });
}

// Tries the entry at index and falls back towards 0. With [Main, Ab], index 1 tries Ab, index 0
// tries Main, and index -1 reports failure.
void GameRequestController::TryUpdateFromIndex(
    std::shared_ptr<std::vector<LibrarySwitchInfo>> infos, int index,
    std::function<void(bool, bool)> onDone) {
    if (index < 0) {
        VH_LOG("# couldn't to update from any info");
        if (onDone) onDone(false, false);
        return;
    }
    const int last = static_cast<int>(infos->size()) - 1;
    TryUpdateGameLibraryFromInfo(
        (*infos)[static_cast<std::size_t>(index)],
        [this, alive = std::weak_ptr<int>(_alive), infos, index, last, onDone](
            bool success, bool canRetry, bool currentLibraryUsed) {
            // Once the controller is gone the chain stops here and onDone is not called.
            if (alive.expired()) return;
            VH_LOG(
                fmt::format("# OnTriedUpdateGameLibraryFromNextInfo: success={} canRetry={} "
                            "currentLibraryUsed={}",
                            success, canRetry, currentLibraryUsed));
            if (success) {
                VH_LOG("# game library successfully updated");
                if (onDone) onDone(true, currentLibraryUsed);
                return;
            }
            // The player is asked only about the most preferred entry, and only for failures worth
            // repeating, such as a failed download. Retrying keeps the same index, while ignoring
            // moves to index - 1. Failures of the fallback entries move on without a dialog.
            if (canRetry && index == last) {
                ShowRetryOrIgnoreDialog(
                    [this, infos, index, onDone] { TryUpdateFromIndex(infos, index, onDone); },
                    [this, infos, index, onDone] { TryUpdateFromIndex(infos, index - 1, onDone); });
                return;
            }
            TryUpdateFromIndex(infos, index - 1, onDone);
        });
}

void GameRequestController::ShowRetryOrIgnoreDialog(std::function<void()> onRetry,
                                                    std::function<void()> onIgnore) {
    // With no way to ask, ignoring is chosen; it lowers the index, so the chain still ends,
    // whereas retrying could repeat forever.
    if (!_errorWindows || !_initResponseControl) {
        if (onIgnore) onIgnore();
        return;
    }
    const auto& texts = _initResponseControl->window.libraryError;
    // The retry text sits in the cancel button's place, so onRetry takes the cancel callback's
    // place and onIgnore the confirm one. Swap texts and callbacks together or the buttons will do
    // each other's work.
    _errorWindows->ShowLibraryUpdate(texts.title, texts.description, texts.tryLater, texts.retry,
                                     std::move(onRetry), std::move(onIgnore));
}

// Fills the list in rising order of preference, since the last entry is tried first. The current
// mode decides the first entries; an A/B test and then a requested hack library may be put on top.
// With all three, the list is [Main, Ab, Hack] and the tries run Hack, Ab, Main.
void GameRequestController::GetLibrarySwitchInfos(
    std::shared_ptr<std::vector<LibrarySwitchInfo>> list, std::function<void()> onDone) {
    VH_LOG("# GetLibrarySwitchInfos");
    const LibraryMode mode = _playerController->GetCurrentLibraryMode();
    const AbTestData& abTest = _playerController->LocalData().AbTest;
    const auto add = [&list](LibrarySwitchInfo info) {
        LogInfo(
            "# switch info added: mode={0}, libver={1}, url={2}, abId={3}, abTrack={4}, "
            "abName={5}",
            info);
        list->push_back(std::move(info));
    };
    const auto mainInfo = [this] {
        return LibrarySwitchInfo{
            MainLibver(), _initResponseMainLibrary.url, LibraryMode::Main, 0, "", ""};
    };
    const auto exitLog = [mode] {
        VH_LOG(fmt::format("# detected that need exit from current mode: {}", ModeName(mode)));
    };
    const auto updateLog = [mode] {
        VH_LOG(fmt::format("# detected that may update current mode: {}", ModeName(mode)));
    };

    std::string newLibver;
    std::string newUrl;
    // The order of the branches matters: leaving a hack library must be tested before the next
    // branch, which would otherwise keep the player in Hack mode. Ab and Undefined fall through to
    // the A/B tests further down.
    if (mode == LibraryMode::Hack && TestNeedExitFromCurrentHack()) {
        exitLog();
        add(mainInfo());
    } else if (mode == LibraryMode::Main || mode == LibraryMode::Hack) {
        updateLog();
        add({_playerController->GetCurrentLibver(), _initResponseCurrentLibrary.url, mode, 0, "",
             ""});
    } else if (TestNeedExitFromCurrentAb(abTest)) {
        // An Undefined mode with no recorded test also ends here, because a test id of 0 counts as
        // a need to exit.
        exitLog();
        add(mainInfo());
    } else if (TestNeedUpdateCurrentAb(abTest, newLibver, newUrl)) {
        VH_LOG("# detected that need update AB mode: " + abTest.libver + " -> " + newLibver);
        // Main goes in first as the fallback: the new A/B version is tried before it, and Main is
        // used if that fails.
        add(mainInfo());
        add({newLibver, newUrl, LibraryMode::Ab, abTest.id, abTest.track, abTest.name});
    } else {
        updateLog();
        // The test is still valid and its version unchanged, so the single entry repeats the
        // current library. If its URL is the one already loaded, no download follows.
        add({_playerController->GetCurrentLibver(), _initResponseCurrentLibrary.url,
             LibraryMode::Ab, abTest.id, abTest.track, abTest.name});
    }

    const auto finish = [this, list, add, onDone](bool needEnterAb, int abId, std::string libver,
                                                  std::string url, std::string track,
                                                  std::string name) {
        if (needEnterAb) {
            VH_LOG(fmt::format("# detected that need enter to AB mode: abId={}, abName={}", abId,
                               name));
            add({libver, url, LibraryMode::Ab, abId, track, name});
        }
        // Each branch above added an entry, so back() is valid here. The mode test avoids a second
        // hack entry when the player is staying in the current hack library.
        if (list->back().Mode != LibraryMode::Hack && EnableLibraryHackModeOnUpdate) {
            const std::string target = TargetLibraryHackLibver.value_or("");
            VH_LOG("# detected that need enter to hack mode: libver=" + target);
            add({target, _initResponseNextLibrary.url, LibraryMode::Hack, 0, "", ""});
        }
        if (onDone) onDone();
    };
    // Entering a test is considered only when Main is the top choice. This includes a player who
    // has just left a test or a hack library, who can therefore join a test in the same pass. A
    // player who stays in a test or a hack library is not offered another.
    if (list->back().Mode == LibraryMode::Main) {
        VH_LOG("# check if need enter to ab");
        TestNeedEnterToAb(finish);
    } else {
        finish(false, 0, "", "", "", "");
    }
}

// A disable request wins over an enable request, and with neither the player stays. With an enable
// request the target decides: current "7" and target "8" means leave, current "7" and target "7"
// means stay. A missing target compares as an empty string.
bool GameRequestController::TestNeedExitFromCurrentHack() {
    if (DisableLibraryHackModeOnUpdate) return true;
    if (!EnableLibraryHackModeOnUpdate) return false;
    return TargetLibraryHackLibver.value_or("") != _playerController->GetCurrentLibver();
}

// The result points into _initResponseAb, so it must not be kept after that list is replaced. It
// is null when no list was received or the id is not in it.
const InitConnectionResponse::AbTestingItemData* GameRequestController::FindOfferedAb(
    std::int32_t id) const {
    if (!_initResponseAb) return nullptr;
    for (const auto& test : *_initResponseAb) {
        if (test.id == id) return &test;
    }
    return nullptr;
}

namespace {

// Returns the first library with this name, as a pointer into the given test, or null if the test
// has no library list or no match.
const InitConnectionResponse::LibraryData* FindLibrary(
    const InitConnectionResponse::AbTestingItemData& test, const std::string& name) {
    if (!test.library) return nullptr;
    for (const auto& library : *test.library) {
        if (library.name == name) return &library;
    }
    return nullptr;
}

}  // namespace

// A player leaves a test that is unrecorded, no longer offered, matched by its exit targeting, or
// without a usable library under the recorded name. The test's available flag is not consulted
// here: it limits entry, not staying.
bool GameRequestController::TestNeedExitFromCurrentAb(const AbTestData& abTest) {
    if (abTest.id == 0 || abTest.name.empty()) return true;
    const auto* test = FindOfferedAb(abTest.id);
    if (test == nullptr) return true;
    // Without a targeting service the exit rule is ignored and the player stays, whereas
    // TestNeedEnterToAb lets nobody in without one.
    if (_targetingService && _targetingService->IsPassed(test->exitTargeting)) return true;
    const auto* library = FindLibrary(*test, abTest.name);
    return library == nullptr || library->version.empty() || library->url.empty();
}

// The two outputs are cleared first and are filled only when the result is true.
// GetLibrarySwitchInfos calls this after TestNeedExitFromCurrentAb has answered false, which
// ensures that the version and URL found here are not empty.
bool GameRequestController::TestNeedUpdateCurrentAb(const AbTestData& abTest,
                                                    std::string& newLibver, std::string& newUrl) {
    newLibver.clear();
    newUrl.clear();
    const auto* test = FindOfferedAb(abTest.id);
    const auto* library = test != nullptr ? FindLibrary(*test, abTest.name) : nullptr;
    // Only the version is compared, so a changed URL under the same version does not count as an
    // update.
    if (library == nullptr || library->version == abTest.libver) return false;
    newLibver = library->version;
    newUrl = library->url;
    return true;
}

// Filters the offered tests on the client, then lets the server choose through ab.start. Every
// ending reports through onDone: either the chosen test and its library, or false with empty
// values, so the caller's list can be completed in both cases.
void GameRequestController::TestNeedEnterToAb(
    std::function<void(bool, int, std::string, std::string, std::string, std::string)> onDone) {
    const auto notEntering = [onDone] {
        if (onDone) onDone(false, 0, "", "", "", "");
    };
    if (!_initResponseAb || _initResponseAb->empty()) {
        VH_LOG("# no AB variants");
        notEntering();
        return;
    }
    std::vector<std::int32_t> candidates;
    for (const auto& test : *_initResponseAb) {
        if (!test.available) continue;
        // A test needs a positive targeting match and no exit match. Without the second condition
        // a player could enter a test that TestNeedExitFromCurrentAb would make them leave on the
        // next check.
        if (!_targetingService || !_targetingService->IsPassed(test.targeting)) continue;
        if (_targetingService->IsPassed(test.exitTargeting)) continue;
        candidates.push_back(test.id);
    }
    if (candidates.empty()) {
        VH_LOG("# no available AB variants");
        notEntering();
        return;
    }
    VH_LOG("# ab.start request");
    auto process = ::kestrune::AbStartRequest::Send(candidates, MainLibver());
    if (!process) {
        // When the request can't be started, the caller still has to be answered or the whole
        // library switch would stall.
        notEntering();
        return;
    }
    process->Handle(
        [onDone, notEntering](const vornhald::server::RequestResult<AbStartResponse>& result) {
            if (result.error && !result.error->Code().empty())
                Debug::LogError("AbStart request error: " + result.error->Message());
            if (!result.isSuccess || !result.data) {
                VH_LOG("# ab.start request fail");
                notEntering();
                return;
            }
            const AbStartResponse& answer = *result.data;
            // A successful answer with id 0 means that no test was assigned, so the player does
            // not enter one.
            if (answer.abId == 0) {
                VH_LOG("# ab.start request result abId=0");
                notEntering();
                return;
            }
            VH_LOG(fmt::format("# ab.start request success: abId={}", answer.abId));
            if (onDone)
                onDone(true, answer.abId, answer.library.version, answer.library.url,
                       answer.abTrack, answer.library.name);
        });
}

// Makes one attempt with one entry. The three results are success, whether a retry is worth
// offering, and whether the library already in use was kept.
void GameRequestController::TryUpdateGameLibraryFromInfo(
    const LibrarySwitchInfo& info, std::function<void(bool, bool, bool)> onDone) {
    LogInfo(
        "# TryUpdateGameLibraryFromInfo: mode={0}, libver={1}, url={2}, abId={3}, "
        "abTrack={4}, abName={5}",
        info);
    // An entry without a URL can't succeed on a second try, so it is reported as not retryable and
    // the next entry gets its turn.
    if (info.URL.empty()) {
        VH_LOG_WARNING("# url is null!");
        if (onDone) onDone(false, false, false);
        return;
    }
    // The document is already loaded, so the download is skipped. The switch is still applied
    // because the mode, version or test data may differ even when the URL does not.
    if (info.URL == _libraryController->CurrentUrl()) {
        VH_LOG("# same url detected");
        ApplyLibrarySwitch(info, _libraryController->CurrentData(), true, std::move(onDone));
        return;
    }
    VH_LOG("# downloading lib file from url: " + info.URL);
    vornhald::server::StaticContentUtil::LoadTextAsync(
        info.URL,
        [this, alive = std::weak_ptr<int>(_alive), info,
         onDone = std::move(onDone)](std::optional<std::string> text) {
            if (!alive.expired()) OnLibraryText(info, text, onDone);
        },
        60, GetFullStaticUrl());
}

void GameRequestController::OnLibraryText(const LibrarySwitchInfo& info,
                                          const std::optional<std::string>& text,
                                          std::function<void(bool, bool, bool)> onDone) {
    // A failed download is retryable. Text that can't be parsed or validated is not, and falls
    // straight to the next entry.
    if (!text) {
        VH_LOG_WARNING("# text downloading failed!");
        if (onDone) onDone(false, true, false);
        return;
    }
    VH_LOG("# parsing downloaded json");
    std::shared_ptr<LibrariesData> data;
    // Parsing reports bad text by throwing. The exception is turned into a failed attempt here so
    // that the fallback chain goes on.
    try {
        data = LibrariesData::Parse(*text);
    } catch (const std::exception& failure) {
        Debug::LogError(
            fmt::format("failed to parse libraries data from text: {}", failure.what()));
        if (onDone) onDone(false, false, false);
        return;
    }
    VH_LOG("# validating received library data");
    // The null test must come first because the validation dereferences the data; the error
    // message repeats it for the same reason.
    if (!data || !LibraryList::Instance().IsDataValid(*data, true)) {
        Debug::LogError(
            "downloaded lib data is not valid! version: " + (data ? data->version : std::string()) +
            ", checksum: " + (data ? data->checksum : std::string()) + ".");
        if (onDone) onDone(false, false, false);
        return;
    }
    ApplyLibrarySwitch(info, std::move(data), false, std::move(onDone));
}

// Shared last step of the downloaded and the same-URL paths. Bundles are checked first, then the
// data is applied, and the player's mode is stored last, so a failure on the way leaves the
// recorded mode as it was.
void GameRequestController::ApplyLibrarySwitch(const LibrarySwitchInfo& info,
                                               std::shared_ptr<LibrariesData> data, bool sameUrl,
                                               std::function<void(bool, bool, bool)> onDone) {
    CheckAndUpdateLocalBundlesForLibrariesData(data, [this, info, data, sameUrl,
                                                      onDone](bool bundlesReady) {
        if (!bundlesReady) {
            VH_LOG("# rejecting new lib data and mode");
            // Reported as retryable, so for the most preferred entry the player may be asked to
            // try again.
            if (onDone) onDone(false, true, false);
            return;
        }
        if (sameUrl) {
            VH_LOG("# updating lib mode");
            // The loaded document stays in place; its source is passed back unchanged.
            _libraryController->ChangeStatus(_libraryController->CurrentSource(), true);
        } else {
            VH_LOG("# applying new lib data and mode");
            try {
                ApplyNewLibrariesData(data, info.URL);
            } catch (const std::exception& failure) {
                // The controller put the previous document back; the switch failed.
                Debug::LogError(fmt::format("failed to apply libraries data: {}", failure.what()));
                if (onDone) onDone(false, false, false);
                // Returning before SetLibraryMode keeps the recorded mode in step with the
                // document that was put back.
                return;
            }
        }
        _playerController->SetLibraryMode(info.Mode, info.Libver, info.AbId, info.AbTrack,
                                          info.AbName);
        // sameUrl is what TryCheckAbTest later receives as currentLibraryUsed: false ends its
        // work, true sends it to CheckCurrentGameLibrary.
        if (onDone) onDone(true, false, sameUrl);
    });
}

void GameRequestController::CheckAndUpdateLocalBundlesForLibrariesData(
    const std::shared_ptr<LibrariesData>&, std::function<void(bool)> onDone) {
    if (onDone) onDone(true);
}

// Exceptions from SetData are not handled here; ApplyLibrarySwitch relies on them to notice that
// the switch failed. The URL is passed along with the data, and later attempts compare theirs with
// the controller's current one.
void GameRequestController::ApplyNewLibrariesData(std::shared_ptr<LibrariesData> newLibrariesData,
                                                  const std::string& sourceUrl) {
    _libraryController->SetData(std::move(newLibrariesData), true, sourceUrl, LibrarySource::Server,
                                true);
}

void GameRequestController::CheckCurrentGameLibrary(std::function<void()> onDone) {
    if (onDone) onDone();
}

}  // namespace kestrune
