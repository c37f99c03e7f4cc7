/*
 * Reads facts about the desktop machine from the kernel, /sys, /proc and the process locale. Each
 * call consults its source again. Where a source gives nothing, the text queries fall back to a
 * fixed word such as "Linux", "Desktop" or "Unknown" and the memory size to 0, so callers need no
 * error path for that.
 */
#include "core/device/EngineSystemInfo.h"

#include "platform/android/DesktopDeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <thread>

namespace vornhald::device {
namespace {

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text has no first character to keep; without this return, substr would be
    // given npos and throw.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For "  ab " first is 2 and last is 3, so the length is 2 and the result "ab".
    return text.substr(first, last - first + 1);
}

// A file that cannot be opened gives the empty text, the same as a blank first line.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trimmed(line);
}

}  // namespace

std::string EngineSystemInfo::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return fmt::format("{} {} {}", name.sysname, name.release, name.machine);
}

std::string EngineSystemInfo::DeviceModel() {
    std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? "Desktop" : model;
}

std::int32_t EngineSystemInfo::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 for a value it cannot determine.
    if (pages <= 0 || pageSize <= 0) return 0;
    // The product is widened before multiplying, since a byte count can exceed a 32-bit long:
    // 4194304 pages of 4096 bytes give 16384.
    return static_cast<std::int32_t>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string EngineSystemInfo::ProcessorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("model name", 0) != 0) continue;
        const auto colon = line.find(':');
        // The text after the first colon is kept, so a later colon stays part of the name.
        if (colon != std::string::npos) return Trimmed(line.substr(colon + 1));
    }
    utsname name{};
    // With no "model name" line, the machine architecture, such as "x86_64", stands in.
    return uname(&name) == 0 ? name.machine : "Unknown";
}

std::int32_t EngineSystemInfo::ProcessorCount() {
    // The standard library returns 0 when the count is unknown, and that 0 is passed on.
    return static_cast<std::int32_t>(std::thread::hardware_concurrency());
}

std::string EngineSystemInfo::SystemLanguage() {
    return LanguageName(
        android::DesktopDeviceInfo::LanguageOfLocale(android::DesktopDeviceInfo::ProcessLocale()));
}

std::string EngineSystemInfo::LanguageName(const std::string& code) {
    // The table is built once, on the first call. Keys are matched exactly, so "de" is found but
    // "DE" or "de_DE" gives "Unknown"; "nb" and "no" share one name.
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
        {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},
        {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    const auto found = names.find(code);
    return found == names.end() ? "Unknown" : found->second;
}

}  // namespace vornhald::device
