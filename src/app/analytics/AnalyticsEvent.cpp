/*
 * Fills the context that each analytics event starts with. The constructor writes the device and
 * session keys, then the player keys if there is a player, and the derived constructors add their
 * own through the same setters. The values are read once, at construction, so a record shows the
 * state at that moment and not at the time it is sent. Small helpers turn system and player data
 * into the forms that the record holds.
 */
#include "app/analytics/AnalyticsEvent.h"

#include "app/FloatJsonConverter.h"
#include "core/device/EngineSystemInfo.h"
#include "core/device/OperatingSystem.h"
#include "core/utils/InternetChecker.h"
#include "core/utils/TimeUtil.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace kestrune {
namespace {

// "Linux 6.1.0 x86_64" -> Linux; the families the analytics server knows.
std::string OsFamily(const std::string& description) {
    // The prefixes are matched with their case, and a description that starts with none of the
    // three falls to "Other".
    if (description.starts_with("Windows")) return "Windows";
    if (description.starts_with("Mac")) return "MacOSX";
    if (description.starts_with("Linux")) return "Linux";
    return "Other";
}

// The first entry with the id wins. A currency the player has no entry for counts as 0, so the key
// is still written.
std::int32_t CurrencyCount(const ServerData& data, const std::string& id) {
    for (const auto& currency : data.Money.Counts) {
        if (currency.Id == id) return currency.Count;
    }
    return 0;
}

// The resident memory of the process in bytes; 0 where the system does not tell.
std::uint64_t ProcessMemoryBytes() {
    // On Linux the first two numbers of statm are the total and the resident size, both in pages;
    // the first is read only to reach the second.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    // Pages become bytes: 2,560 pages of 4,096 bytes are 10,485,760. 4,096 also stands in when
    // sysconf reports no usable page size.
    return resident * static_cast<std::uint64_t>(page > 0 ? page : 4096);
}

// The double whose shortest text is the float's own (1.1f is 1.1, not 1.100000023841858), so
// that the record shows the float's digits.
double AsDouble(float value) {
    return std::strtod(FloatJsonConverter::Write(value).c_str(), nullptr);
}

}  // namespace

std::uint32_t AnalyticsEvent::UsedMemory(std::uint64_t bytes) {
    // The limit is applied before the cast, which would otherwise wrap: 4,294,967,296 bytes would
    // become 0 instead of 4,294,967,295.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, 4294967295ULL));
}

AnalyticsEvent::AnalyticsEvent(const PlayerController* playerController,
                               const SettingsController* settingsController) {
    AddDeviceKeys();
    // Without a player the settings go unused too, as their ids are written only among the player
    // keys.
    if (playerController != nullptr) AddPlayerKeys(*playerController, settingsController);
}

void AnalyticsEvent::Set(const std::string& key, json::Value value) {
    // Setting a key again replaces its value, so a derived constructor can override a common key.
    _context[key] = std::move(value);
}

void AnalyticsEvent::SetFloat(const std::string& key, float value) {
    _context[key] = AsDouble(value);
}

void AnalyticsEvent::SetOptional(const std::string& key, const std::optional<std::int32_t>& value) {
    // The key is written even without a value, so a record shows null rather than lacking the key.
    _context[key] = value ? json::Value(*value) : json::Value();
}

void AnalyticsEvent::AddDeviceKeys() {
    using vornhald::device::EngineSystemInfo;
    using vornhald::device::OperatingSystem;
    // Read once, so that "date" and "stamp" hold the very same millisecond.
    const std::int64_t now = vornhald::utils::TimeUtil::GetTimestampInMilliseconds();
    Set("date", now);
    Set("stamp", now);
    Set("device_name", EngineSystemInfo::DeviceModel());
    Set("device_type", "Desktop");
    Set("device_model", EngineSystemInfo::DeviceModel());
    Set("server_date", 0);
    Set("server_stamp", 0);
    Set("ad_id", 0);
    Set("platform", OperatingSystem::ExternalPlatformName());
    Set("country", 0);
    Set("city", 0);
    Set("lang", EngineSystemInfo::SystemLanguage());
    const std::string os = EngineSystemInfo::OperatingSystem();
    Set("os_type", OsFamily(os));
    Set("os_name", os);
    const std::int32_t systemMemory = EngineSystemInfo::SystemMemorySize();
    const std::int32_t graphicsMemory = 0;
    Set("system_memory_size", systemMemory);
    Set("graphics_memory_size", graphicsMemory);
    Set("resolution", OperatingSystem::Resolution());
    // A square screen counts as portrait because of the >=.
    const bool portrait = EngineSystemInfo::ScreenHeight() >= EngineSystemInfo::ScreenWidth();
    Set("orient", portrait ? "portrait" : "landscape");
    // One check feeds both keys below, so they cannot contradict each other within a record.
    const bool online = vornhald::utils::InternetChecker::IsConnectionAvailable();
    Set("connection", online ? "local" : "no");
    Set("online_status", online ? "online" : "offline");
    Set("volume", AsDouble(OperatingSystem::SystemVolume()));
    Set("client_version", OperatingSystem::GameVersion());
    Set("used_memory", UsedMemory(ProcessMemoryBytes()));
    Set("gpu_name", EngineSystemInfo::GraphicsDeviceName());
    Set("gpu_api", EngineSystemInfo::GraphicsDeviceType());
    Set("cpu_type", EngineSystemInfo::ProcessorType());
    Set("cpu_count", EngineSystemInfo::ProcessorCount());
    Set("max_texture_size", EngineSystemInfo::MaxTextureSize());
    Set("shader_level", EngineSystemInfo::GraphicsShaderLevel());
    Set("attribution", 0);
    Set("campaign", 0);
    Set("adset", 0);
    Set("cheater", 0);
}

void AnalyticsEvent::AddPlayerKeys(const PlayerController& playerController,
                                   const SettingsController* settingsController) {
    const ServerData& server = playerController.ServerData();
    const LocalData& local = playerController.LocalData();
    Set("library", playerController.GetCurrentLibver());
    // The three ids are set even when the settings are null, so the set of player keys does not
    // depend on them.
    Set("platform_id", settingsController ? settingsController->PlayerId() : std::string());
    Set("social_id", settingsController ? settingsController->SocialId() : std::string());
    Set("mobile_id", settingsController ? settingsController->MobileId() : std::string());
    Set("level", playerController.Level());
    Set("session_id", local.SessionId);
    Set("register_date", local.RegisterStamp);
    Set("register_stamp", local.RegisterStamp);
    Set("payments_amount", local.Billing.paid);
    Set("payments_count", local.Billing.count);
    Set("max_level", local.MaxCharLevel);
    // Finds the highest level among the cards held now, while "max_level" above comes from the
    // local data.
    std::int32_t maxLevelNow = 0;
    for (const auto& card : server.Characters.Characters)
        maxLevelNow = std::max(maxLevelNow, card.Level);
    // With no cards the loop leaves 0, and 1 is written instead. Cards at levels 3, 7 and 5 give
    // 7.
    Set("max_level_now", server.Characters.Characters.empty() ? 1 : maxLevelNow);
    Set("energy", server.Energy.Count);
    Set("soft", CurrencyCount(server, "currency2"));
    Set("hard", CurrencyCount(server, "currency1"));
    Set("character_count", static_cast<std::int32_t>(server.Characters.Characters.size()));
    Set("character_slots", server.Slots);
    // The type is optional; an absent one is written as null.
    Set("user_type", server.Type ? json::Value(*server.Type) : json::Value());
    Set("battle_count", local.BattleCount);
    Set("modification_count", local.ModificationCount);
    Set("energy_count", server.EnergySpendTotal);
}

}  // namespace kestrune
