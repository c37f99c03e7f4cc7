/*
 * Keeps typed key/value settings in a process-wide map and mirrors them to a JSON file. The
 * accessors reach the map through Loaded, which first reads the file if nothing is loaded or the
 * persistent path has changed. Setters and deletions touch memory only; Save turns the whole map
 * into text, writes it to a temporary file and renames that over the real one. A failed read does
 * not reach the caller: it leaves an empty map and a flag that makes the next save preserve the
 * old file.
 */
#include "platform/engine/core/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<std::string, std::int32_t, float>;

constexpr const char* kFileName = "PlayerPrefs.json";

struct PrefsState {
    // True once a load was attempted, even a failed one, so that an unreadable file is not parsed
    // and reported again on every access.
    bool loaded = false;
    // The path the entries came from and the one Save writes to; Loaded compares it with the
    // current path to notice a change.
    std::string file;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, Value, std::less<>> entries;
    // The file on disk could not be read: keep it aside before the next save replaces it.
    bool keepAside = false;
    PlayerPrefs::SaveHook hook;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string CurrentFile() { return Paths::persistentDataPath() + "/" + kFileName; }

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// ---- file format -------------------------------------------------------------------------

Json FloatToJson(float value) {
    // JSON has no literal for NaN or the infinities, so they travel as strings that FloatFromJson
    // maps back.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

float FloatFromJson(const Json& value) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::runtime_error("float value expected");
}

std::int32_t IntFromJson(const Json& value) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, hence two
    // branches. 2147483647 is accepted, while 2147483648 fails the range check and reaches the
    // throw, as does a fraction such as 1.5.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    throw std::runtime_error("32-bit integer value expected");
}

Json EntryToJson(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return {{"t", "s"}, {"v", *text}};
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return {{"t", "i"}, {"v", *number}};
    }
    return {{"t", "f"}, {"v", FloatToJson(std::get<float>(value))}};
}

// Throws on the first entry that does not fit. Parse lets that through, so one malformed entry
// makes Load reject the whole file rather than keep a partial map.
Value EntryFromJson(const std::string& key, const Json& entry) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v")) {
        throw std::runtime_error("malformed entry \"" + key + "\"");
    }
    const Json& type = entry["t"];
    const Json& value = entry["v"];
    // A "s" entry whose value is not a string matches none of the later tests and ends in the
    // throw below.
    if (type == "s" && value.is_string()) return value.get<std::string>();
    if (type == "i") return IntFromJson(value);
    if (type == "f") return FloatFromJson(value);
    throw std::runtime_error("malformed entry \"" + key + "\"");
}

std::map<std::string, Value, std::less<>> Parse(const std::string& text) {
    const Json root = Json::parse(text);
    if (!root.is_object()) throw std::runtime_error("top level is not an object");
    std::map<std::string, Value, std::less<>> entries;
    for (const auto& [key, entry] : root.items()) entries.emplace(key, EntryFromJson(key, entry));
    return entries;
}

std::string Serialize(const std::map<std::string, Value, std::less<>>& entries) {
    Json root = Json::object();
    for (const auto& [key, value] : entries) root[key] = EntryToJson(value);
    return root.dump(1, '\t');
}

// Refused up front: such a key or text could be kept in memory but never written back.
void RequireUtf8(std::string_view text, const char* what) {
    try {
        (void)Json(std::string(text)).dump();
    } catch (const Json::type_error&) {
        throw std::invalid_argument(std::string("PlayerPrefs: ") + what + " is not valid UTF-8");
    }
}

// ---- loading -----------------------------------------------------------------------------

void Load(const std::string& file) {
    // The state describes the new file before any reading starts, so the early return and the
    // failure path both leave a usable, empty map.
    auto& state = State();
    state.entries.clear();
    state.file = file;
    state.loaded = true;
    state.keepAside = false;

    std::error_code error;
    // Only a definite "does not exist" counts as a first run. If the check itself fails, for
    // example for lack of permission, the read below is tried and its failure sets keepAside.
    if (!std::filesystem::exists(file, error) && !error) return;  // first run

    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open the file");
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) throw std::runtime_error("read error");
        // An existing but empty file is not valid JSON, so it also ends in the handler below.
        state.entries = Parse(text.str());
    } catch (const std::exception& failure) {
        state.entries.clear();
        state.keepAside = true;
        Log::Warning("PlayerPrefs: cannot read " + file + " (" + failure.what() +
                     "); starting empty, the file is kept aside as " + file +
                     ".corrupt at the next save");
    }
}

PrefsState& Loaded() {
    auto& state = State();
    const std::string file = CurrentFile();
    // A change of the persistent path replaces the map, so changes not saved under the former path
    // are gone.
    if (!state.loaded || state.file != file) Load(file);
    return state;
}

// ---- saving ------------------------------------------------------------------------------

void RunHook(PlayerPrefs::SaveStep step) {
    if (State().hook) State().hook(step);
}

void WriteAll(int fd, const std::string& bytes, const std::string& file) {
    std::size_t done = 0;
    // write may take fewer bytes than asked. With 10000 bytes and a first write of 4096, the next
    // call starts at offset 4096 and asks for the remaining 5904.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal interrupted the call before anything was written; the same range is tried
            // again.
            if (errno == EINTR) continue;
            ThrowErrno("PlayerPrefs: cannot write " + file);
        }
        done += static_cast<std::size_t>(written);
    }
}

// Owns one descriptor. The destructor closes it on error paths and ignores the result; the normal
// path of a written file calls Close, which reports it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing reports late write errors (e.g. a full disk on some file systems).
    void Close(const std::string& file) {
        const int fd = fd_;
        // Given up before closing, so that the destructor does not close the same number again
        // when the line below throws.
        fd_ = -1;
        if (::close(fd) != 0) ThrowErrno("PlayerPrefs: cannot close " + file);
    }

private:
    int fd_;
};

void WriteTemp(const std::string& temp, const std::string& bytes) {
    // O_TRUNC discards what an interrupted save may have left under this name.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) ThrowErrno("PlayerPrefs: cannot create " + temp);
    WriteAll(fd.get(), bytes, temp);
    RunHook(PlayerPrefs::SaveStep::TempWritten);
    // The data must reach the disk before the rename does; otherwise a crash could leave the real
    // name pointing at incomplete content.
    if (::fsync(fd.get()) != 0) ThrowErrno("PlayerPrefs: cannot sync " + temp);
    fd.Close(temp);
    RunHook(PlayerPrefs::SaveStep::TempSynced);
}

// A hard link keeps the unreadable file under its second name while the rename below replaces
// the first one, so there is no moment without a PlayerPrefs.json.
void KeepAside(const std::string& file) {
    const std::string aside = file + ".corrupt";
    // link refuses an existing target, so an older .corrupt file has to go first. Only the latest
    // unreadable file is kept.
    if (::unlink(aside.c_str()) != 0 && errno != ENOENT) {
        ThrowErrno("PlayerPrefs: cannot remove " + aside);
    }
    // ENOENT means that the file has vanished since it was loaded, which leaves nothing to
    // preserve.
    if (::link(file.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
        ThrowErrno("PlayerPrefs: cannot keep " + file + " aside");
    }
}

// A rename changes the folder's entries, not the file's data, so the folder needs its own fsync to
// make the new name last through a crash.
void SyncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) ThrowErrno("PlayerPrefs: cannot open " + folder);
    if (::fsync(fd.get()) != 0) ThrowErrno("PlayerPrefs: cannot sync " + folder);
}

}  // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // Both checks come before the map is touched, so a refused call changes nothing.
    RequireUtf8(key, "key");
    RequireUtf8(value, "value");
    Loaded().entries.insert_or_assign(std::string(key), std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto& entries = Loaded().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return std::string(defaultValue);
    // get_if gives null when the entry holds another type. After SetInt("a", 3), GetString("a",
    // "x") returns "x".
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    RequireUtf8(key, "key");
    // Replaces an entry of any type, so the key takes on the type of the latest setter.
    Loaded().entries.insert_or_assign(std::string(key), value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto& entries = Loaded().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const auto* number = std::get_if<std::int32_t>(&found->second);
    return number ? *number : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    RequireUtf8(key, "key");
    Loaded().entries.insert_or_assign(std::string(key), value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto& entries = Loaded().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const auto* number = std::get_if<float>(&found->second);
    return number ? *number : defaultValue;
}

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().entries.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& entries = Loaded().entries;
    // Found first and erased by iterator, because erasing by string_view directly needs a newer
    // standard library. A missing key is ignored.
    const auto found = entries.find(key);
    if (found != entries.end()) entries.erase(found);
}

void PlayerPrefs::DeleteAll() { Loaded().entries.clear(); }

void PlayerPrefs::Save() {
    // If nothing was loaded yet, this reads the file first, so a save without prior access writes
    // back the stored values instead of an empty map.
    auto& state = Loaded();
    const std::string& file = state.file;
    const std::string temp = file + ".tmp";
    try {
        // The text is complete before the temporary file is opened, so a failure to serialise
        // touches nothing on disk.
        WriteTemp(temp, Serialize(state.entries));
        if (state.keepAside) KeepAside(file);
        if (::rename(temp.c_str(), file.c_str()) != 0) {
            ThrowErrno("PlayerPrefs: cannot replace " + file);
        }
        // Cleared only after the rename: until then the unreadable file still holds the main name,
        // and a repeated save must link it aside again.
        state.keepAside = false;
        RunHook(SaveStep::Replaced);
        SyncFolder(std::filesystem::path(file).parent_path().string());
    } catch (...) {
        ::unlink(temp.c_str());  // best effort; the next save truncates it anyway
        throw;
    }
}

// Calls Load directly, since Loaded would skip the read while the path is unchanged.
void PlayerPrefs::Reload() { Load(CurrentFile()); }

void PlayerPrefs::SetSaveHook(SaveHook hook) { State().hook = std::move(hook); }

void PlayerPrefs::Reset() { State() = PrefsState{}; }

}  // namespace engine
