#pragma once

#include "platform/engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

// Sprites packed together under one atlas name. The engine asks for an atlas by name when a
// sprite that needs it is used before the atlas was loaded (late binding): whoever loads
// atlases listens to those requests and answers through the callback.
class SpriteAtlas : public Object {
public:
    using Answer = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using RequestListener = std::function<void(const std::string& tag, Answer answer)>;
    using ListenerId = std::uint64_t;

    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites);
    ~SpriteAtlas() override;

    // The atlas name that requests use; the same as name() unless set apart.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

    // A copy of the packed sprite of that name (named name + "(Clone)"), or null.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    // Copies of every packed sprite, in packing order.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;

    // Requests for atlases, as the engine makes them.
    static ListenerId AddRequestListener(RequestListener listener);
    static void RemoveRequestListener(ListenerId id);
    // Asks every listener for the atlas `tag`; true when somebody listened.
    static bool RequestAtlas(const std::string& tag, Answer answer);

private:
    std::string tag_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
