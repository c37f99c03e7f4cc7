/*
 * Hands out copies of packed sprites and passes atlas requests on to listeners. A copy shares the
 * packed sprite's texture but is an object of its own, so renaming it leaves the atlas unchanged.
 * Listeners sit in one process-wide list and reply through the callback.
 */
#include "platform/engine/assets/SpriteAtlas.h"

#include "platform/engine/assets/Sprite.h"

#include <utility>

namespace engine {
namespace {

struct Listeners {
    std::vector<std::pair<SpriteAtlas::ListenerId, SpriteAtlas::RequestListener>> list;
    // Starts at 1 because 0 is the id returned for an empty listener.
    SpriteAtlas::ListenerId next = 1;
};

Listeners& RequestListeners() {
    static Listeners listeners;
    return listeners;
}

std::shared_ptr<Sprite> CopyOf(const Sprite& packed) {
    // Create expects the pivot as a fraction; pivot() is in pixels and would be scaled by the rect
    // twice.
    auto copy = Sprite::Create(packed.texture(), packed.rect(), packed.normalizedPivot(),
                               packed.pixelsPerUnit(), packed.border());
    copy->SetName(packed.name() + "(Clone)");
    return copy;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
    : Object(name), tag_(std::move(name)), sprites_(std::move(sprites)) {
    // The lookups below dereference each entry unchecked.
    std::erase(sprites_, nullptr);
}

SpriteAtlas::~SpriteAtlas() = default;

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& packed : sprites_) {
        // With duplicate names the first packed sprite wins.
        if (packed->name() == name) return CopyOf(*packed);
    }
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> copies;
    copies.reserve(sprites_.size());
    for (const auto& packed : sprites_) copies.push_back(CopyOf(*packed));
    return copies;
}

SpriteAtlas::ListenerId SpriteAtlas::AddRequestListener(RequestListener listener) {
    if (!listener) return 0;
    Listeners& listeners = RequestListeners();
    const ListenerId id = listeners.next++;
    listeners.list.emplace_back(id, std::move(listener));
    return id;
}

void SpriteAtlas::RemoveRequestListener(ListenerId id) {
    std::erase_if(RequestListeners().list, [id](const auto& each) { return each.first == id; });
}

bool SpriteAtlas::RequestAtlas(const std::string& tag, Answer answer) {
    // A listener may remove itself while it answers.
    const auto snapshot = RequestListeners().list;
    for (const auto& [id, listener] : snapshot) listener(tag, answer);
    // True means that a listener was asked, not that an atlas was delivered.
    return !snapshot.empty();
}

}  // namespace engine
