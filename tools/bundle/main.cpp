// kestrune-bundle: packs bundle source folders into .bundle files.
//
//     kestrune-bundle <source folder> <output folder> [name ...]
//
// Packs <source>/<name>/ into <output>/<name>.bundle for each name given, or for every folder
// of <source> when none is. Beside each bundle it writes <name>.bundle.json with its name and
// CRC-32, which the game library's bundle records carry.

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/json/Value.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: kestrune-bundle <source folder> <output folder> [name ...]\n";
    return 2;
}

void PackOne(const fs::path& source, const fs::path& output, const std::string& name) {
    const std::string bytes = engine::AssetBundleWriter::PackFolder(source / name, name);
    const fs::path bundle = output / (name + ".bundle");
    engine::AssetBundleWriter::WriteAtomically(bytes, bundle);
    const json::Value info = {{"name", name}, {"crc", engine::AssetBundle::ComputeCrc(bytes)}};
    engine::AssetBundleWriter::WriteAtomically(json::DumpPretty(info) + "\n",
                                               output / (name + ".bundle.json"));
    std::cout << "packed " << bundle.string() << " (crc " << info["crc"].get<std::uint32_t>()
              << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    std::vector<std::string> names(argv + 3, argv + argc);
    try {
        if (!fs::is_directory(source)) {
            std::cerr << "kestrune-bundle: no folder " << source.string() << "\n";
            return 2;
        }
        if (names.empty()) {
            for (const auto& item : fs::directory_iterator(source)) {
                if (item.is_directory()) names.push_back(item.path().filename().string());
            }
        }
        fs::create_directories(output);
        for (const std::string& name : names) PackOne(source, output, name);
    } catch (const std::exception& error) {
        std::cerr << "kestrune-bundle: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
