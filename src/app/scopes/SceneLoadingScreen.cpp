/*
 * Builds a full-screen loading panel on first need and updates its three texts by child name.
 * Load, Show and the text setters go through Ensure, so they work in any order; only Show and Hide
 * change whether the object is active. The progress is kept as a fraction and written out as a
 * whole percentage.
 */
#include "app/scopes/SceneLoadingScreen.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <cmath>
#include <string>

namespace kestrune {
namespace {

void AddText(engine::Transform* parent, const char* name, float y) {
    auto object = engine::GameObject::Create(name);
    auto rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta({900.0f, 100.0f});
    rect->SetAnchoredPosition({0.0f, y});
    object->AddComponent<engine::Text>()->SetRaycastTarget(false);
}

}  // namespace

SceneLoadingScreen::SceneLoadingScreen(engine::Transform* parent) : _parent(parent) {}

SceneLoadingScreen::~SceneLoadingScreen() {
    if (_object) engine::Object::Destroy(_object.get());
}

// Does nothing while the object exists and builds it anew if the reference has become empty.
// Without a canvas the screen is created with no parent.
void SceneLoadingScreen::Ensure() {
    if (_object) return;
    if (!_parent) {
        if (auto* canvas = engine::GameObject::FindObjectOfType<engine::Canvas>(true))
            _parent = canvas->transform();
    }
    auto object = engine::GameObject::Create("LoadingScreen");
    auto rect = object->AddComponent<engine::RectTransform>();
    if (_parent) rect->SetParent(_parent.get(), false);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    object->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.2f, 1.0f});
    // These names are the keys SetText searches for; a name that does not match leaves its text
    // unchanged without an error.
    AddText(object->transform(), "Progress", -400.0f);
    AddText(object->transform(), "PlayerId", -600.0f);
    AddText(object->transform(), "Hint", -500.0f);
    _object = object.get();
}

void SceneLoadingScreen::SetText(const char* child, const std::string& text) {
    Ensure();
    if (auto* found = _object->transform()->Find(child)) {
        if (auto* label = found->gameObject()->GetComponent<engine::Text>()) label->SetText(text);
    }
}

// Resets the progress but does not activate a screen that Hide has switched off; that takes a call
// to Show.
void SceneLoadingScreen::Load() {
    Ensure();
    _progress = 0.0f;
    SetText("Progress", "0%");
}

void SceneLoadingScreen::Show() {
    Ensure();
    _object->SetActive(true);
    engine::Log::Info("LoadingScreen shown");
}

void SceneLoadingScreen::ShowPlayerId(std::uint32_t id) {
    SetText("PlayerId", "ID: " + std::to_string(id));
}

// The first hint only: the view that rotates them is the loading screen's own.
void SceneLoadingScreen::ShowHints(const std::string& hints, float) {
    if (hints.empty()) return;
    // With no separator, find returns npos and substr takes the whole string; "a|b" gives "a".
    SetText("Hint", hints.substr(0, hints.find('|')));
}

void SceneLoadingScreen::SetProgress(float progress) {
    _progress = progress;
    // Rounds to the nearest whole number: 0.996 shows as 100%, where a plain cast would give 99%.
    const int percent = static_cast<int>(std::lround(progress * 100.0f));
    SetText("Progress", std::to_string(percent) + "%");
    engine::Log::Info("LoadingScreen progress " + std::to_string(percent) + "%");
}

void SceneLoadingScreen::Hide() {
    // Skips Ensure, so hiding a screen that was never built does not create one.
    if (_object) _object->SetActive(false);
    engine::Log::Info("LoadingScreen hidden");
}

}  // namespace kestrune
