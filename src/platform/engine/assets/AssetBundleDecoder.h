#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/json/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

// The asset kinds that bundles and the Resources folder hold, and how their files become
// engine objects. A file's kind comes from its manifest entry, else from its name:
//
//     *.prefab.json  Prefab          *.png *.jpg *.jpeg  Sprite (or "type": "Texture2D")
//     *.sprite.json  placeholder Sprite {"size": [w, h], "color": ..., "pivot", "border"}
//     *.atlas.json   SpriteAtlas {"sprites": ["name", ...]}   *.font.json  Font
//     *.mat.json     Material {"shader", "floats", "colors", "vectors", "textures"}
//     *.audio.json   AudioClip {"length": s}   *.controller.json  AnimatorController
//     *.anim.json    AnimationClip {"length": s, "loop": false}   *.shader.json  Shader {}
//     *.timeline.json TimelineAsset   *.asset.json  DataAsset   anything else  TextAsset
//
// A font may list "fallbacks": the names of other fonts of the bundle, in order, and "file":
// the name of a TrueType file of the bundle (packed as a text asset) that draws it.
//
// An asset is named after its file without these suffixes ("icons/coin.png" is "coin"). A
// picture's options ("pivot", "border", "pixelsPerUnit", "wrapMode", and "sprites" for a sheet
// cut into several sprites: [{"name", "rect": [x, y, w, h], "pivot", "border"}]) come from its
// manifest entry, or from a side file "<file>.meta.json" beside it.
class AssetBundleDecoder {
public:
    enum class Kind {
        Prefab,
        Sprite,
        Texture2D,
        SpriteAtlas,
        TextAsset,
        Font,
        Material,
        AudioClip,
        AnimatorController,
        TimelineAsset,
        DataAsset,
        AnimationClip,
        Shader,
    };

    struct Entry {
        std::string path;
        Kind kind = Kind::TextAsset;
        json::Value options = json::Value::object();
    };

    // The name a manifest writes ("Prefab", "Sprite", ...), and back (nullopt when unknown).
    static const char* NameOf(Kind kind);
    static std::optional<Kind> KindNamed(std::string_view name);
    // The kind a file of this name is packed as.
    static Kind KindForPath(std::string_view path);
    // The asset name of a path: the file name without directory and kind suffixes.
    static std::string AssetName(std::string_view path);
    // True for side files that only carry options of another file.
    static bool IsOptionsFile(std::string_view path);

    // The objects of one entry: the main asset first, then what comes with it (a sprite's
    // texture, the sprites of a sheet). Throws std::runtime_error naming the path when the
    // bytes do not decode.
    static std::vector<std::shared_ptr<Object>> Decode(const Entry& entry, std::string bytes,
                                                       const AssetLookup& lookup);

    // Whether `object` is of `type` or derived from it (for the engine's asset types), or of
    // exactly `type` (for any other); typeid(Object) takes anything.
    static bool IsA(const Object& object, const std::type_info& type);
    // False when an entry of `kind` never decodes to an object of `type`: sprite atlases,
    // prefabs and fonts come only from entries of their own kind. A search by type skips such
    // entries instead of decoding them.
    static bool MayDecodeTo(Kind kind, const std::type_info& type);
};

}  // namespace engine
