/*
 * Turns the raw bytes of one bundle entry into engine objects, and derives asset kinds and names
 * from file paths. Decode works out the asset name, then sends placeholder sprites, pictures and
 * the other kinds down three separate routes. Kinds that refer to other assets, such as atlases,
 * materials, fonts and data assets, fetch them by name through the caller's lookup, so decoding
 * one entry can call back into the caller while it is still running. The code shares nothing but
 * constant tables; keeping the decoded objects is left to the caller.
 */
#include "platform/engine/assets/AssetBundleDecoder.h"

#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/FontFace.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Shader.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/TimelineAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Kind = AssetBundleDecoder::Kind;

struct KindInfo {
    Kind kind;
    const char* name;
};

// NameOf and KindNamed scan this table in opposite directions, so a new Kind needs a row here:
// without one NameOf reports it as "TextAsset" and KindNamed cannot find it. The count must match
// the rows, since a count too high leaves a row with a null name.
constexpr std::array<KindInfo, 13> kKinds{{
    {Kind::Prefab, "Prefab"},
    {Kind::Sprite, "Sprite"},
    {Kind::Texture2D, "Texture2D"},
    {Kind::SpriteAtlas, "SpriteAtlas"},
    {Kind::TextAsset, "TextAsset"},
    {Kind::Font, "Font"},
    {Kind::Material, "Material"},
    {Kind::AudioClip, "AudioClip"},
    {Kind::AnimatorController, "AnimatorController"},
    {Kind::TimelineAsset, "TimelineAsset"},
    {Kind::DataAsset, "DataAsset"},
    {Kind::AnimationClip, "AnimationClip"},
    {Kind::Shader, "Shader"},
}};

// The text has to be lower case, because it is compared with a lowered file name; a capital letter
// here would never match.
struct Suffix {
    std::string_view text;
    Kind kind;
};

// Longest first, so that "x.prefab.json" is a prefab and not a plain JSON text.
constexpr std::array<Suffix, 15> kSuffixes{{
    {".controller.json", Kind::AnimatorController},
    {".timeline.json", Kind::TimelineAsset},
    {".shader.json", Kind::Shader},
    {".prefab.json", Kind::Prefab},
    {".sprite.json", Kind::Sprite},
    {".atlas.json", Kind::SpriteAtlas},
    {".audio.json", Kind::AudioClip},
    {".asset.json", Kind::DataAsset},
    {".anim.json", Kind::AnimationClip},
    {".font.json", Kind::Font},
    {".mat.json", Kind::Material},
    {".jpeg", Kind::Sprite},
    {".png", Kind::Sprite},
    {".jpg", Kind::Sprite},
    {".json", Kind::TextAsset},
}};

constexpr std::string_view kOptionsSuffix = ".meta.json";

// Works byte by byte, so the result is as long as the input; AssetName relies on that when it
// measures on the lowered copy and cuts the original. The unsigned char parameter matters:
// std::tolower is undefined for negative values, which bytes above 127 can be where char is
// signed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The result is a view into the path and lives no longer than its characters. Only '/' separates
// directories; a path that ends in one gives an empty name.
std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Turns a parser error into a runtime_error that already holds the path, which Decode then passes
// on without adding it again.
json::Value ParseJson(const std::string& bytes, const std::string& path) {
    try {
        return json::Parse(bytes);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("asset '{}' is no JSON document: {}", path, error.what()));
    }
}

// Data assets bind other assets of their bundle by name; scene objects do not exist for them.
class AssetContext final : public BindContext {
public:
    AssetContext(std::string name, const AssetLookup& lookup)
        : name_(std::move(name)), lookup_(lookup) {}

    // Throws whatever the value is, even null, so a data asset cannot have a scene object field
    // that is read.
    GameObject* ReadNode(const json::Value& value, std::string_view field) override {
        (void)value;
        throw BindError(
            fmt::format("{}: field '{}' references a scene object, which a data "
                        "asset cannot",
                        Where(), field));
    }
    std::shared_ptr<Object> ReadAsset(const json::Value& value, const std::type_info& type,
                                      std::string_view field) override {
        // Null is a valid empty reference. A name that finds nothing is an error instead, so a
        // misspelt name does not quietly become an empty field.
        if (value.is_null()) return nullptr;
        if (!value.is_string()) {
            throw BindError(fmt::format("{}: field '{}' is no asset name", Where(), field));
        }
        const std::string& name = value.get_ref<const std::string&>();
        // An unset lookup counts as finding nothing, so any name then fails with the message
        // below.
        std::shared_ptr<Object> asset = lookup_ ? lookup_(name, type) : nullptr;
        if (!asset) {
            throw BindError(fmt::format("{}: field '{}' names the asset '{}', which does not exist",
                                        Where(), field, name));
        }
        return asset;
    }
    json::Value WriteNode(const GameObject* target) override {
        (void)target;
        throw std::logic_error("data assets are only read");
    }
    json::Value WriteAsset(const std::shared_ptr<Object>& asset) override {
        (void)asset;
        throw std::logic_error("data assets are only read");
    }
    // Gives the asset name rather than the path. Decode passes a BindError on untouched, so for
    // the errors raised in this class this text is what identifies the asset.
    std::string Where() const override { return fmt::format("data asset '{}'", name_); }

private:
    std::string name_;
    // A reference, not a copy, so the lookup must outlive the context. DecodeOne meets this by
    // keeping the context on its stack for a single Create call.
    const AssetLookup& lookup_;
};

// The initial value stands in only for an absent key; a key that is present goes to get<T>
// whatever it holds, so an explicit null is not the same as leaving it out. T follows from the
// initial value: 100.0f reads a float.
template <class T>
T Option(const json::Value& options, const char* key, T initial) {
    const auto found = options.find(key);
    return found == options.end() ? initial : found->get<T>();
}

// Names match exactly, so "Clamp" is found while "clamp" throws. Decode adds the path to that
// error, giving "asset 'a.png': unknown wrap mode 'clamp'".
TextureWrapMode WrapModeOf(const json::Value& options) {
    const auto found = options.find("wrapMode");
    if (found == options.end()) return TextureWrapMode::Repeat;
    static constexpr std::array<std::pair<std::string_view, TextureWrapMode>, 4> kModes{{
        {"Repeat", TextureWrapMode::Repeat},
        {"Clamp", TextureWrapMode::Clamp},
        {"Mirror", TextureWrapMode::Mirror},
        {"MirrorOnce", TextureWrapMode::MirrorOnce},
    }};
    const std::string mode = found->get<std::string>();
    for (const auto& [name, value] : kModes) {
        if (name == mode) return value;
    }
    throw std::invalid_argument("unknown wrap mode '" + mode + "'");
}

// The order of the result is part of Decode's contract: the main asset comes first. A sprite entry
// gives the whole-picture sprite, the texture, then the cuts as listed, so a sheet with three cuts
// yields five objects, whose sprites are all made from the one texture.
std::vector<std::shared_ptr<Object>> DecodePicture(const AssetBundleDecoder::Entry& entry,
                                                   const std::string& bytes,
                                                   const std::string& name) {
    auto texture = Object::Make<Texture2D>(0, 0);
    texture->SetName(name);
    if (!texture->LoadImage(bytes)) {
        throw std::runtime_error(fmt::format("asset '{}' is no PNG or JPEG picture", entry.path));
    }
    texture->SetWrapMode(WrapModeOf(entry.options));
    texture->Apply();
    // A plain texture leaves before the sprite options are read, so "pivot", "border",
    // "pixelsPerUnit" and "sprites" have no effect on it. "wrapMode" applies to both kinds.
    if (entry.kind == Kind::Texture2D) return {texture};

    const auto width = static_cast<float>(texture->width());
    const auto height = static_cast<float>(texture->height());
    const float pixelsPerUnit = Option(entry.options, "pixelsPerUnit", 100.0f);
    auto main = Sprite::Create(texture, Rect(0.0f, 0.0f, width, height),
                               Option(entry.options, "pivot", Vector2(0.5f, 0.5f)), pixelsPerUnit,
                               Option(entry.options, "border", Vector4()));
    main->SetName(name);
    std::vector<std::shared_ptr<Object>> objects{main, texture};
    // Each cut takes the sheet's pixelsPerUnit, but not its pivot or border: a cut without its own
    // gets the defaults. One bad cut, such as one with no "rect" or "name", throws and fails the
    // whole picture.
    for (const json::Value& cut : entry.options.value("sprites", json::Value::array())) {
        const auto rect = cut.at("rect").get<std::vector<float>>();
        // Must come before the indexing below, which does not check its bounds.
        if (rect.size() != 4) throw std::invalid_argument("a sprite rect needs four numbers");
        auto sprite = Sprite::Create(texture, Rect(rect[0], rect[1], rect[2], rect[3]),
                                     Option(cut, "pivot", Vector2(0.5f, 0.5f)), pixelsPerUnit,
                                     Option(cut, "border", Vector4()));
        sprite->SetName(cut.at("name").get<std::string>());
        objects.push_back(sprite);
    }
    return objects;
}

// Returns the sprite alone, while DecodePicture also lists the texture. "size" is required; at
// throws when it is absent.
std::shared_ptr<Object> DecodePlaceholder(const std::string& bytes, const std::string& path,
                                          const std::string& name) {
    const json::Value description = ParseJson(bytes, path);
    auto sprite = Sprite::CreatePlaceholder(name, description.at("size").get<Vector2>(),
                                            Option(description, "color", Color::white()));
    // CreatePlaceholder is given neither pivot nor border, so when either is present a second
    // sprite is built over the same texture and rect, and takes the name as well.
    if (description.contains("pivot") || description.contains("border")) {
        auto placed = Sprite::Create(
            sprite->texture(), sprite->rect(), Option(description, "pivot", Vector2(0.5f, 0.5f)),
            Option(description, "pixelsPerUnit", 100.0f), Option(description, "border", Vector4()));
        placed->SetName(name);
        return placed;
    }
    return sprite;
}

std::shared_ptr<Object> DecodeAtlas(const std::string& bytes, const std::string& path,
                                    const std::string& name, const AssetLookup& lookup) {
    const json::Value description = ParseJson(bytes, path);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const json::Value& each : description.value("sprites", json::Value::array())) {
        const std::string spriteName = each.get<std::string>();
        // The lookup returns a plain Object, so the cast is needed. A miss, an object of another
        // type and an unset lookup all end as null here, and one such sprite fails the whole
        // atlas.
        auto sprite = lookup ? std::dynamic_pointer_cast<Sprite>(lookup(spriteName, typeid(Sprite)))
                             : nullptr;
        if (!sprite) {
            throw std::runtime_error(
                fmt::format("atlas '{}' packs the sprite '{}', which does "
                            "not exist",
                            path, spriteName));
        }
        sprites.push_back(std::move(sprite));
    }
    auto atlas = Object::Make<SpriteAtlas>(name, std::move(sprites));
    if (const auto tag = description.find("tag"); tag != description.end()) {
        atlas->SetTag(tag->get<std::string>());
    }
    return atlas;
}

std::shared_ptr<Object> DecodeMaterial(const std::string& bytes, const std::string& path,
                                       const std::string& name, const AssetLookup& lookup) {
    const json::Value description = ParseJson(bytes, path);
    auto material = Object::Make<Material>(description.value("shader", std::string("Default")));
    material->SetName(name);
    // Each group is held in a local because items() refers to the object it is called on; calling
    // it on the temporary from value() would leave the loop reading a destroyed object. An absent
    // group becomes an empty object and sets nothing.
    const json::Value floats = description.value("floats", json::Value::object());
    for (const auto& [key, value] : floats.items()) material->SetFloat(key, value.get<float>());
    const json::Value colors = description.value("colors", json::Value::object());
    for (const auto& [key, value] : colors.items()) material->SetColor(key, value.get<Color>());
    const json::Value vectors = description.value("vectors", json::Value::object());
    for (const auto& [key, value] : vectors.items()) material->SetVector(key, value.get<Vector4>());
    const json::Value textures = description.value("textures", json::Value::object());
    for (const auto& [key, value] : textures.items()) {
        // An explicit null sets the texture to none, whereas a name that cannot be found is an
        // error.
        if (value.is_null()) {
            material->SetTexture(key, nullptr);
            continue;
        }
        const std::string textureName = value.get<std::string>();
        auto texture =
            lookup ? std::dynamic_pointer_cast<Texture2D>(lookup(textureName, typeid(Texture2D)))
                   : nullptr;
        if (!texture) {
            throw std::runtime_error(
                fmt::format("material '{}' uses the texture '{}', which "
                            "does not exist",
                            path, textureName));
        }
        material->SetTexture(key, std::move(texture));
    }
    return material;
}

std::shared_ptr<Object> DecodeFont(const std::string& bytes, const std::string& path,
                                   const std::string& name, const AssetLookup& lookup) {
    const json::Value description = ParseJson(bytes, path);
    // A TrueType font names its file, another asset of the bundle (a binary text asset).
    std::shared_ptr<const FontFace> face;
    // The face stays null when the description has no "file", and is handed to FromJson that way.
    if (const auto file = description.find("file"); file != description.end()) {
        const std::string fileName = file->is_string() ? file->get<std::string>() : std::string();
        auto asset = lookup
                         ? std::dynamic_pointer_cast<TextAsset>(lookup(fileName, typeid(TextAsset)))
                         : nullptr;
        if (!asset) {
            throw std::runtime_error(fmt::format(
                "font '{}' is drawn from the file '{}', which does not exist", path, fileName));
        }
        try {
            // Only invalid_argument is reworded, so that the message names both the font and its
            // file. Other exceptions go up to Decode unchanged.
            face = std::make_shared<const FontFace>(asset->bytes());
        } catch (const std::invalid_argument&) {
            throw std::runtime_error(
                fmt::format("font '{}': the file '{}' is no TrueType font", path, fileName));
        }
    }
    auto font = Font::FromJson(description, name, std::move(face));
    // Fallbacks are fetched while this font is still being decoded, and added in the order listed.
    // One that is missing fails the font.
    for (const json::Value& each : description.value("fallbacks", json::Value::array())) {
        const std::string fallbackName = each.get<std::string>();
        auto fallback =
            lookup ? std::dynamic_pointer_cast<Font>(lookup(fallbackName, typeid(Font))) : nullptr;
        if (!fallback) {
            throw std::runtime_error(fmt::format(
                "font '{}' falls back to the font '{}', which does not exist", path, fallbackName));
        }
        font->AddFallbackFont(std::move(fallback));
    }
    return font;
}

// Takes the bytes by value so that a text asset can move them in without a copy; the other kinds
// just parse them.
std::shared_ptr<Object> DecodeOne(const AssetBundleDecoder::Entry& entry, std::string bytes,
                                  const std::string& name, const AssetLookup& lookup) {
    switch (entry.kind) {
        case Kind::Prefab: return Object::Make<Prefab>(ParseJson(bytes, entry.path), name, lookup);
        case Kind::SpriteAtlas: return DecodeAtlas(bytes, entry.path, name, lookup);
        case Kind::Font: return DecodeFont(bytes, entry.path, name, lookup);
        case Kind::Material: return DecodeMaterial(bytes, entry.path, name, lookup);
        case Kind::AudioClip:
            return Object::Make<AudioClip>(name,
                                           ParseJson(bytes, entry.path).at("length").get<float>());
        case Kind::AnimatorController:
            return AnimatorController::FromJson(ParseJson(bytes, entry.path), name);
        case Kind::AnimationClip: {
            const json::Value description = ParseJson(bytes, entry.path);
            return Object::Make<AnimationClip>(name, description.at("length").get<float>(),
                                               description.value("loop", false));
        }
        // The bytes of a shader entry are not even parsed; the name is all it needs.
        case Kind::Shader: return Object::Make<Shader>(name);
        case Kind::TimelineAsset:
            return TimelineAsset::FromJson(ParseJson(bytes, entry.path), name, lookup);
        case Kind::DataAsset: {
            AssetContext context(name, lookup);
            return DataAsset::Create(ParseJson(bytes, entry.path), name, context);
        }
        case Kind::TextAsset: return Object::Make<TextAsset>(std::move(bytes), name);
        // Listed instead of a default label, so compilers that check switches over enums can warn
        // when a new Kind is not handled. Decode handles these two beforehand, so the throw below
        // marks a programming error.
        case Kind::Sprite:
        case Kind::Texture2D: break;
    }
    throw std::logic_error("DecodeOne: pictures are decoded elsewhere");
}

}  // namespace

const char* AssetBundleDecoder::NameOf(Kind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) return info.name;
    }
    return "TextAsset";
}

// The comparison is exact: "Sprite" is found, "sprite" gives nullopt.
std::optional<Kind> AssetBundleDecoder::KindNamed(std::string_view name) {
    for (const KindInfo& info : kKinds) {
        if (name == info.name) return info.kind;
    }
    return std::nullopt;
}

// The first suffix that fits wins, ignoring case: "icons/Coin.PNG" is a Sprite. The name must be
// longer than the suffix, so a file called just ".png" (4 against 4) falls through to TextAsset.
// Texture2D is never returned; it has to come from the entry itself.
Kind AssetBundleDecoder::KindForPath(std::string_view path) {
    const std::string lower = Lower(FileName(path));
    for (const Suffix& suffix : kSuffixes) {
        if (lower.size() > suffix.text.size() && lower.ends_with(suffix.text)) return suffix.kind;
    }
    return Kind::TextAsset;
}

// Uses the same suffix test as KindForPath but cuts the original text, so capitals survive:
// "Coin.sprite.json" has 16 characters, the suffix 12, which leaves "Coin".
std::string AssetBundleDecoder::AssetName(std::string_view path) {
    const std::string_view file = FileName(path);
    const std::string lower = Lower(file);
    for (const Suffix& suffix : kSuffixes) {
        if (lower.size() > suffix.text.size() && lower.ends_with(suffix.text)) {
            return std::string(file.substr(0, file.size() - suffix.text.size()));
        }
    }
    // Other files lose just their last extension, so "a.tar.gz" becomes "a.tar". A leading dot
    // does not count as an extension: ".config" keeps its whole name.
    const std::size_t dot = file.find_last_of('.');
    return std::string(dot == 0 || dot == std::string_view::npos ? file : file.substr(0, dot));
}

// Side files also end in ".json", so KindForPath would call them TextAsset; this test is what
// tells them apart.
bool AssetBundleDecoder::IsOptionsFile(std::string_view path) {
    return Lower(path).ends_with(kOptionsSuffix);
}

std::vector<std::shared_ptr<Object>> AssetBundleDecoder::Decode(const Entry& entry,
                                                                std::string bytes,
                                                                const AssetLookup& lookup) {
    const std::string name = AssetName(entry.path);
    try {
        // The KindForPath test rules out a file named only ".sprite.json", which it sees as a
        // TextAsset. The entry's own kind decides first: a ".sprite.json" file marked Texture2D
        // goes to DecodePicture.
        if (entry.kind == Kind::Sprite && KindForPath(entry.path) == Kind::Sprite &&
            Lower(entry.path).ends_with(".sprite.json")) {
            return {DecodePlaceholder(bytes, entry.path, name)};
        }
        if (entry.kind == Kind::Sprite || entry.kind == Kind::Texture2D) {
            return DecodePicture(entry, bytes, name);
        }
        return {DecodeOne(entry, std::move(bytes), name, lookup)};
    } catch (const BindError&) {
        // Rethrown as it is, so callers can still catch it as a BindError.
        throw;
    } catch (const std::runtime_error& error) {
        // Avoids naming the path twice when the message already has it, as those from ParseJson
        // do.
        if (std::string_view(error.what()).find(entry.path) != std::string_view::npos) throw;
        throw std::runtime_error(fmt::format("asset '{}': {}", entry.path, error.what()));
    } catch (const std::exception& error) {
        // Logic errors, invalid arguments and JSON access errors become runtime_error here, which
        // keeps the promise made to callers of Decode.
        throw std::runtime_error(fmt::format("asset '{}': {}", entry.path, error.what()));
    }
}

// A type_info can be compared but not asked about inheritance, so each asset type that should
// accept derived objects needs its own dynamic_cast line. For a type not listed only the exact
// class matches: an object of a class derived from DataAsset is found as DataAsset and as its own
// class, but not as a class in between.
bool AssetBundleDecoder::IsA(const Object& object, const std::type_info& type) {
    if (type == typeid(Object) || typeid(object) == type) return true;
    if (type == typeid(Prefab)) return dynamic_cast<const Prefab*>(&object) != nullptr;
    if (type == typeid(Sprite)) return dynamic_cast<const Sprite*>(&object) != nullptr;
    if (type == typeid(Texture2D)) return dynamic_cast<const Texture2D*>(&object) != nullptr;
    if (type == typeid(SpriteAtlas)) return dynamic_cast<const SpriteAtlas*>(&object) != nullptr;
    if (type == typeid(TextAsset)) return dynamic_cast<const TextAsset*>(&object) != nullptr;
    if (type == typeid(Font)) return dynamic_cast<const Font*>(&object) != nullptr;
    if (type == typeid(Material)) return dynamic_cast<const Material*>(&object) != nullptr;
    if (type == typeid(AudioClip)) return dynamic_cast<const AudioClip*>(&object) != nullptr;
    if (type == typeid(AnimatorController))
        return dynamic_cast<const AnimatorController*>(&object) != nullptr;
    if (type == typeid(TimelineAsset))
        return dynamic_cast<const TimelineAsset*>(&object) != nullptr;
    if (type == typeid(DataAsset)) return dynamic_cast<const DataAsset*>(&object) != nullptr;
    if (type == typeid(AnimationClip))
        return dynamic_cast<const AnimationClip*>(&object) != nullptr;
    if (type == typeid(Shader)) return dynamic_cast<const Shader*>(&object) != nullptr;
    return false;
}

}  // namespace engine
