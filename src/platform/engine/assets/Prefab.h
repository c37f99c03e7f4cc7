#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <memory>
#include <string>

namespace engine {

// A GameObject template: a JSON node tree that Instantiate builds a fresh copy of each time.
//
//     {"name": "Window", "active": true,
//      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "anchoredPosition": [0, 0], "size": [0, 0], "scale": [1, 1, 1], "rotation": 0},
//      "components": [{"type": "CloseButton", "button": "@Content/CloseBtn", "delay": 0.5}],
//      "children": [{"name": "Content", "children": [{"name": "CloseBtn"}]}]}
//
// A node with "rect" gets a RectTransform ("size" is its size delta, "rotation" degrees about
// z or Euler angles); a node without may give "transform": {"position", "rotation", "scale"}
// in local values. "active" defaults to true. Each component names its registered type and
// carries its properties beside "type" ("enabled": false switches a Behaviour off). "@path"
// names a node by child names below the template's root ("@" is the root itself). Asset
// names are looked up through `assets`.
class Prefab : public Object {
public:
    // Throws std::invalid_argument when the root is no JSON object.
    Prefab(json::Value root, std::string name, AssetLookup assets);
    ~Prefab() override;

    const json::Value& root() const { return root_; }
    const AssetLookup& assets() const { return assets_; }

private:
    json::Value root_;
    AssetLookup assets_;
};

}  // namespace engine
