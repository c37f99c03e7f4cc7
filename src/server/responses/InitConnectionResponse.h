#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/library/ResponseTargeting.h"
#include "platform/json/Fields.h"
#include "server/responses/ResponseReward.h"

namespace kestrune {

// The answer of "initV3": the session's connection data, the A/B tests, version control with
// its window texts and loading hints, the three game libraries and the rewards waiting.
struct InitConnectionResponse {
    struct GameData {
        struct AuthvarsData {
            std::string platformId;
            std::string locale;
            // JSON key "try".
            bool tryFlag = false;
            std::string ref;
        };

        // The API host of every later request.
        std::string apiUrl;
        // The content delivery address.
        std::string staticUrl;
        // The server process id that later method paths carry.
        std::string pid;
        // The player's numeric id.
        std::uint32_t userId = 0;
        AuthvarsData authvars;
    };

    struct LibraryData {
        std::string version;
        // A version that replaces it; logged only.
        std::string overrideVersion;
        // Where the library document is downloaded.
        std::string url;
        std::string name;
    };

    struct AbTestingItemData {
        // Sent back in "fitAb" of "ab.startV3".
        std::int32_t id = 0;
        std::optional<std::vector<LibraryData>> library;
        // Who may join: every criterion must pass.
        std::optional<std::vector<ResponseTargeting>> targeting;
        // Who must leave: a player joins only when these do not all pass.
        std::optional<std::vector<ResponseTargeting>> exitTargeting;
        // False: the test takes no players.
        bool available = false;
    };

    struct InitControlData {
        struct WindowData {
            struct VersionControlData {
                std::string title;
                std::string description;
                std::string selectBtn;
                std::string date;
            };
            struct VersionAlertData {
                std::string title;
                std::string confirmLabel;
                std::string okLabel;
                std::string cancelBtn;
                std::string confirmBtn;
                std::optional<std::vector<std::string>> confirmationDictionary;
            };
            struct AppVersionData {
                std::string title;
                std::string description;
                std::string okBtn;
            };
            struct LibraryUpdateData {
                std::string title;
                std::string description;
                std::string okBtn;
                std::string cancelBtn;
            };
            struct LibraryErrorData {
                std::string title;
                std::string description;
                std::string tryLater;
                std::string retry;
                std::string support;
            };
            struct DiskFullData {
                std::string title;
                std::string description;
                std::string okBtn;
            };

            VersionControlData versionControl;
            VersionAlertData versionAlert;
            AppVersionData appVersion;
            LibraryUpdateData libraryUpdate;
            LibraryErrorData libraryError;
            DiskFullData diskFull;
        };

        WindowData window;
        // The lowest app version allowed.
        std::string appVersionV2;
        // An older client shows the library-update window.
        std::string libraryUpdateVersionV2;
        // An older client skips the A/B library check.
        std::string softLibraryUpdateVersionV2;
        std::string marketUrl;
        std::string downloadSizeFormat;
        float afAttributionWaitingTime = 0.0f;
        bool afAttributionErrorEnable = false;
        // Loading-screen hints separated by "|".
        std::string hints;
        // Seconds that each hint stays.
        std::int32_t hintsTimeout = 0;

        // The hints one by one; none for an empty text.
        std::vector<std::string> GetHints() const;
    };

    GameData game;
    std::optional<std::vector<AbTestingItemData>> abTesting;
    InitControlData initControl;
    std::optional<std::vector<std::string>> localeAvailable;
    // The main, the current and the next library, in the order the request listed them.
    std::optional<std::vector<LibraryData>> libraryList;
    // The first one is claimed with "takeRewards".
    std::optional<std::vector<ResponseReward>> rewards;
};

JSON_FIELDS(InitConnectionResponse::GameData::AuthvarsData, platformId, locale,
            JSON_KEY(tryFlag, "try"), ref)
JSON_FIELDS(InitConnectionResponse::GameData, apiUrl, staticUrl, pid, userId, authvars)
JSON_FIELDS(InitConnectionResponse::LibraryData, version, overrideVersion, url, name)
JSON_FIELDS(InitConnectionResponse::AbTestingItemData, id, library, targeting, exitTargeting,
            available)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData::VersionControlData, title,
            description, selectBtn, date)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData::VersionAlertData, title,
            confirmLabel, okLabel, cancelBtn, confirmBtn, confirmationDictionary)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData::AppVersionData, title, description,
            okBtn)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData::LibraryUpdateData, title,
            description, okBtn, cancelBtn)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData::LibraryErrorData, title,
            description, tryLater, retry, support)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData::DiskFullData, title, description,
            okBtn)
JSON_FIELDS(InitConnectionResponse::InitControlData::WindowData, versionControl, versionAlert,
            appVersion, libraryUpdate, libraryError, diskFull)
JSON_FIELDS(InitConnectionResponse::InitControlData, window, appVersionV2, libraryUpdateVersionV2,
            softLibraryUpdateVersionV2, marketUrl, downloadSizeFormat, afAttributionWaitingTime,
            afAttributionErrorEnable, hints, hintsTimeout)
JSON_FIELDS(InitConnectionResponse, game, abTesting, initControl, localeAvailable, libraryList,
            rewards)

}  // namespace kestrune
