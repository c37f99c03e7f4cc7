// kestrune-art: draws the stand-in art of bundle sources.
//
//     kestrune-art --text-font FILE --icon-font FILE --icon-names FILE [--into DIR] <folder> ...
//     kestrune-art --thumbnail <picture.png> <out.png> <factor>
//
// Every sprite source below each folder ("<name>.sprite.json": a size and an "art" object that
// describes its look) becomes a picture of that size, "<name>.png", with its options (borders
// for the looks that stretch by nine slices, pivot and pixels per unit as the source gives them)
// in "<name>.png.meta.json"; the source goes. With --into the sources stay and the pictures go
// to the same place below DIR instead (the development server's art bundles, drawn from their
// descriptions). A sprite source without art fails the run: no shipped sprite stays a plain
// rectangle. Folders are bundle sources staged for packing; the
// same sources and fonts give the same bytes. The second form writes a picture shrunk by a whole
// factor (each pixel the mean of a factor x factor block), for the README's screenshots.

#include "ArtFonts.h"
#include "Files.h"
#include "Looks.h"

#include "platform/engine/assets/PngEncoder.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kestrune::art::ArtFonts;

constexpr std::string_view kSpriteSuffix = ".sprite.json";

int Usage() {
    std::cerr << "usage: kestrune-art --text-font FILE --icon-font FILE --icon-names FILE "
                 "[--into DIR] <folder> ...\n"
                 "       kestrune-art --thumbnail <picture.png> <out.png> <factor>\n";
    return 2;
}

// The sprite sources below `folder`, in name order.
std::vector<fs::path> SpriteSources(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().filename().string().ends_with(kSpriteSuffix))
            found.push_back(item.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Draws `source` into `into` (its own folder when empty).
void DrawSprite(const fs::path& source, const fs::path& into, const ArtFonts& fonts) {
    const json::Value description = json::Parse(kestrune::art::ReadFile(source));
    const std::string file = source.filename().string();
    const std::string name = file.substr(0, file.size() - kSpriteSuffix.size());
    if (!description.contains("art")) {
        throw std::runtime_error(source.string() +
                                 " has no art: every shipped sprite needs a look");
    }
    const auto size = description.at("size").get<std::vector<int>>();
    if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) {
        throw std::runtime_error(source.string() + ": the size is no two positive numbers");
    }
    const kestrune::art::Look look = [&] {
        try {
            return kestrune::art::DrawLook(description["art"], size[0], size[1], fonts);
        } catch (const std::exception& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    }();
    json::Value options = json::Value::object();
    if (description.contains("border")) {
        options["border"] = description["border"];
    } else if (look.border) {
        options["border"] = *look.border;
    }
    for (const char* key : {"pivot", "pixelsPerUnit"}) {
        if (description.contains(key)) options[key] = description[key];
    }
    const std::vector<std::uint8_t> png = look.picture.Png();
    const fs::path folder = into.empty() ? source.parent_path() : into;
    fs::create_directories(folder);
    kestrune::art::WriteFile(folder / (name + ".png"), std::string(png.begin(), png.end()));
    const fs::path meta = folder / (name + ".png.meta.json");
    if (!options.empty()) {
        kestrune::art::WriteFile(meta, json::DumpPretty(options) + "\n");
    } else {
        fs::remove(meta);
    }
    if (into.empty()) fs::remove(source);
}

int Thumbnail(const fs::path& in, const fs::path& out, const std::string& factorText) {
    int factor = 0;
    try {
        factor = std::stoi(factorText);
    } catch (const std::exception&) {
        factor = 0;
    }
    if (factor < 1 || factor > 64) return Usage();
    const auto picture = engine::Object::Make<engine::Texture2D>(0, 0);
    if (!picture->LoadImage(kestrune::art::ReadFile(in)))
        throw std::runtime_error(in.string() + " is no picture");
    const int width = std::max(1, picture->width() / factor);
    const int height = std::max(1, picture->height() / factor);
    const std::vector<std::uint8_t>& pixels = picture->GetRawTextureData();
    std::vector<std::uint8_t> shrunk(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum +=
                            pixels[(static_cast<std::size_t>(y * factor + dy) * picture->width() +
                                    static_cast<std::size_t>(x * factor + dx)) *
                                       4 +
                                   channel];
                shrunk[(static_cast<std::size_t>(y) * width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + factor * factor / 2) / (factor * factor));
            }
        }
    }
    const std::vector<std::uint8_t> png = engine::PngEncoder::EncodeBottomUp(width, height, shrunk);
    kestrune::art::WriteFile(out, std::string(png.begin(), png.end()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--thumbnail") {
        if (arguments.size() != 4) return Usage();
        try {
            return Thumbnail(arguments[1], arguments[2], arguments[3]);
        } catch (const std::exception& error) {
            std::cerr << "kestrune-art: " << error.what() << "\n";
            return 1;
        }
    }
    fs::path textFont;
    fs::path iconFont;
    fs::path iconNames;
    fs::path into;
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool named = argument == "--text-font" || argument == "--icon-font" ||
                           argument == "--icon-names" || argument == "--into";
        if (named) {
            if (i + 1 >= arguments.size()) return Usage();
            const fs::path value = arguments[++i];
            if (argument == "--text-font") textFont = value;
            if (argument == "--icon-font") iconFont = value;
            if (argument == "--icon-names") iconNames = value;
            if (argument == "--into") into = value;
        } else if (argument.starts_with("--")) {
            return Usage();
        } else {
            folders.emplace_back(argument);
        }
    }
    if (textFont.empty() || iconFont.empty() || iconNames.empty() || folders.empty())
        return Usage();
    try {
        const ArtFonts fonts(textFont, iconFont, iconNames);
        int drawn = 0;
        for (const fs::path& folder : folders) {
            if (!fs::is_directory(folder)) {
                std::cerr << "kestrune-art: no folder " << folder.string() << "\n";
                return 2;
            }
            for (const fs::path& source : SpriteSources(folder)) {
                const fs::path place =
                    into.empty() ? fs::path() : into / fs::relative(source.parent_path(), folder);
                DrawSprite(source, place, fonts);
                ++drawn;
            }
        }
        std::cout << "kestrune-art: drew " << drawn << " sprites\n";
    } catch (const std::exception& error) {
        std::cerr << "kestrune-art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
