// kestrune-bundle: packs bundle source folders into .bundle files.
//
//     kestrune-bundle [--prefix TEXT] <source folder> <output folder> [name ...]
//
// Packs <source>/<name>/ into <output>/<TEXT><name>.bundle for each name given, or for every
// folder of <source> when none is. Beside each bundle it writes <TEXT><name>.bundle.json with
// its name and CRC-32, which the game library's bundle records carry. The build packs with the
// prefix "bundles_", the file name the shipped-bundle loader derives from a record's
// "bundles/<name>.bundle".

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
    std::cerr << "usage: kestrune-bundle [--prefix TEXT] <source folder> <output folder> "
                 "[name ...]\n";
    return 2;
}

void PackOne(const fs::path& source, const fs::path& output, const std::string& prefix,
             const std::string& name) {
    const std::string bytes = engine::AssetBundleWriter::PackFolder(source / name, name);
    const fs::path bundle = output / (prefix + name + ".bundle");
    engine::AssetBundleWriter::WriteAtomically(bytes, bundle);
    const json::Value info = {{"name", name}, {"crc", engine::AssetBundle::ComputeCrc(bytes)}};
    engine::AssetBundleWriter::WriteAtomically(json::DumpPretty(info) + "\n",
                                               output / (prefix + name + ".bundle.json"));
    std::cout << "packed " << bundle.string() << " (crc " << info["crc"].get<std::uint32_t>()
              << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string prefix;
    if (!arguments.empty() && arguments.front() == "--prefix") {
        if (arguments.size() < 2) return Usage();
        prefix = arguments[1];
        // The prefix names files in the output folder; it never leads out of it.
        if (prefix.find('/') != std::string::npos || prefix == "." || prefix == "..") {
            std::cerr << "kestrune-bundle: the prefix '" << prefix << "' is no plain name\n";
            return 2;
        }
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() < 2) return Usage();
    const fs::path source = arguments[0];
    const fs::path output = arguments[1];
    std::vector<std::string> names(arguments.begin() + 2, arguments.end());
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
        for (const std::string& name : names) PackOne(source, output, prefix, name);
    } catch (const std::exception& error) {
        std::cerr << "kestrune-bundle: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
