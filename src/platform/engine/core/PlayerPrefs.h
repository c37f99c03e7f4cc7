#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Small typed values kept between runs. Everything lives in one file,
// Paths::persistentDataPath() + "/PlayerPrefs.json", a JSON object of entries
//   {"<key>": {"t": "s", "v": "<text>"}, "<key>": {"t": "i", "v": <int32>},
//    "<key>": {"t": "f", "v": <number> | "nan" | "inf" | "-inf"}}
// read lazily at the first access after Paths::Set (and again when the persistent path
// changes). A value keeps the type it was set with: reading it as another type gives the
// default. Keys and strings are UTF-8; anything else is refused with std::invalid_argument, as
// it could not be written back.
//
// Changes stay in memory until Save, which replaces the file atomically (temp file, fsync,
// rename, fsync of the folder): a crash at any point leaves the old or the new content. A file
// that cannot be read or parsed is reported as a warning and the values start empty; the bad
// file stays untouched until the next successful Save keeps it aside as PlayerPrefs.json.corrupt.
class PlayerPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to disk. Throws std::runtime_error (std::system_error for I/O) when the
    // file cannot be written; the values stay in memory and the old file stays intact.
    static void Save();
    // Drops the values in memory, unsaved changes included, and reads the file again.
    static void Reload();

    // The steps of Save, in order. A hook set for tests runs after each; throwing from it stops
    // the save right there, as a crash or a failing disk would.
    enum class SaveStep { TempWritten, TempSynced, Replaced };
    using SaveHook = std::function<void(SaveStep)>;
    static void SetSaveHook(SaveHook hook);

    // Forgets the values in memory (unsaved changes included), the file they came from and the
    // save hook, for the whole process: the next access reads the file of the persistent path
    // then set. Nothing on disk changes.
    static void Reset();
};

}  // namespace engine
