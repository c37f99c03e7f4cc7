#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/json/Value.h"

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

// A template that cannot be instantiated: a bound reference that is missing or names nothing, a
// value of the wrong type, an unknown component type. what() names the template and the field.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds an asset of a template by name and type (in the template's bundle, or under the
// Resources folder); null when there is none.
using AssetLookup =
    std::function<std::shared_ptr<Object>(std::string_view name, const std::type_info& type)>;

// What a Binder asks of the instantiation it serves. Made by Instantiate and the scene loader.
class BindContext {
public:
    virtual ~BindContext() = default;

    // Reading. A reference value ("@path" or one written by WriteNode) names a node of the tree
    // being made or an object outside it; null is nullptr. Throws BindError naming `field` when
    // the value names nothing.
    virtual GameObject* ReadNode(const json::Value& value, std::string_view field) = 0;
    // An asset by its name in the template's bundle (or one written by WriteAsset); null is
    // nullptr. Throws BindError naming `field` when there is no such asset of that type.
    virtual std::shared_ptr<Object> ReadAsset(const json::Value& value, const std::type_info& type,
                                              std::string_view field) = 0;

    // Writing (copying a live object): how a reference to `target` and an asset are written.
    virtual json::Value WriteNode(const GameObject* target) = 0;
    virtual json::Value WriteAsset(const std::shared_ptr<Object>& asset) = 0;

    // "template 'X', node 'A/B', component 'T'": where a field is, for error messages.
    virtual std::string Where() const = 0;
};

// The serialised fields of one component, bound by name in one `Bind(Binder&)` method so that a
// single list of fields serves both directions: reading a template's properties into a new
// component, and writing a live component out so that Instantiate can copy it.
//
//     void CloseButton::Bind(engine::Binder& b) {
//         b.Field("delay", delay_);          // a value; an absent key keeps the initial value
//         b.Reference("button", button_);    // "@Content/CloseBtn": a node, or a component on it
//         b.Asset("icon", icon_);            // "icon_close": an asset of the template's bundle
//     }
//
// References are resolved once the whole tree exists, so they may point forwards. A reference
// key must be present (null is allowed and reads as null): a template that lacks one fails.
class Binder {
public:
    enum class Direction { Read, Write };

    // Reads `props` (the component's JSON object) into the fields.
    static Binder ForReading(const json::Value& props, BindContext& context);
    // Writes the fields into `out` (made an object).
    static Binder ForWriting(json::Value& out, BindContext& context);

    Direction direction() const { return direction_; }
    bool reading() const { return direction_ == Direction::Read; }
    // The properties being read, or written so far.
    const json::Value& props() const { return reading() ? *in_ : *out_; }
    // Reading: the property, or null when absent. Writing: always null.
    const json::Value* Find(std::string_view key) const;

    // A value of any type with JSON converters (numbers, strings, bools, enums as numbers,
    // vectors, colours, lists and records). Reading an absent key keeps the value.
    template <class T>
    void Field(std::string_view key, T& value);

    // A GameObject, a Transform or a component type found on the named node.
    template <class T>
    void Reference(std::string_view key, Ref<T>& ref);
    template <class T>
    void References(std::string_view key, std::vector<Ref<T>>& refs);

    // An asset by name. An absent key keeps the value; null reads as none.
    template <class T>
    void Asset(std::string_view key, std::shared_ptr<T>& asset);
    template <class T>
    void Assets(std::string_view key, std::vector<std::shared_ptr<T>>& assets);

    // Throws BindError for `key` with `problem`, naming the template and component.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    Binder(Direction direction, const json::Value* in, json::Value* out, BindContext& context);

    const json::Value& Require(std::string_view key) const;
    Object* ReadTarget(const json::Value& value, std::string_view key);
    template <class T>
    Ref<T> ReadReference(const json::Value& value, std::string_view key);
    template <class T>
    json::Value WriteReference(const Ref<T>& ref);
    template <class T>
    std::shared_ptr<T> ReadAsset(const json::Value& value, std::string_view key);
    static GameObject* NodeOf(Object* object);
    [[noreturn]] void FailWrongComponent(std::string_view key, const GameObject& node,
                                         const char* wanted) const;

    Direction direction_;
    const json::Value* in_ = nullptr;
    json::Value* out_ = nullptr;
    BindContext& context_;
};

// JSON forms of the engine's value types: [x, y], [x, y, z], [x, y, z, w]; a colour is
// [r, g, b] or [r, g, b, a] of 0..1, or "#RRGGBB" / "#RRGGBBAA"; a rotation is Euler degrees.
void to_json(json::Value& out, const Vector2& v);
void from_json(const json::Value& in, Vector2& v);
void to_json(json::Value& out, const Vector3& v);
void from_json(const json::Value& in, Vector3& v);
void to_json(json::Value& out, const Vector4& v);
void from_json(const json::Value& in, Vector4& v);
void to_json(json::Value& out, const Color& c);
void from_json(const json::Value& in, Color& c);
void to_json(json::Value& out, const Quaternion& q);
void from_json(const json::Value& in, Quaternion& q);

namespace detail {

template <class T>
inline constexpr bool kIsList = false;
template <class T, class Allocator>
inline constexpr bool kIsList<std::vector<T, Allocator>> = true;

// Whether a JSON number converts to the integer or enumeration type T, or a list of them,
// without leaving T's range: the JSON library casts a float to an integer plainly, which is
// undefined for 1e39 into an int. Other types and values are the converters' business.
template <class T>
bool FitsIntegers(const json::Value& value) {
    if constexpr (std::is_enum_v<T>) {
        return FitsIntegers<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!value.is_number_float()) return true;
        const double number = value.get<double>();
        // One past the maximum is exact as a double for every integer type.
        return number >= static_cast<double>(std::numeric_limits<T>::min()) &&
               number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    } else if constexpr (kIsList<T>) {
        if (!value.is_array()) return true;
        for (const json::Value& element : value) {
            if (!FitsIntegers<typename T::value_type>(element)) return false;
        }
        return true;
    } else {
        return true;
    }
}

}  // namespace detail

template <class T>
void Binder::Field(std::string_view key, T& value) {
    if (!reading()) {
        (*out_)[std::string(key)] = value;
        return;
    }
    const json::Value* found = Find(key);
    if (found == nullptr) return;
    if (!detail::FitsIntegers<T>(*found)) {
        Fail(key, "has a number out of range: " + found->dump());
    }
    try {
        T read = found->template get<T>();
        value = std::move(read);
    } catch (const std::exception& error) {
        Fail(key, std::string("has an unreadable value: ") + error.what());
    }
}

template <class T>
Ref<T> Binder::ReadReference(const json::Value& value, std::string_view key) {
    Object* target = ReadTarget(value, key);
    if (target == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
        return target;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        return NodeOf(target);
    } else {
        if (auto* direct = dynamic_cast<T*>(target)) return direct;
        GameObject* node = NodeOf(target);
        if (node == nullptr) Fail(key, "names no scene object");
        T* component = node->GetComponent<T>();
        if (component == nullptr) FailWrongComponent(key, *node, typeid(T).name());
        return component;
    }
}

template <class T>
json::Value Binder::WriteReference(const Ref<T>& ref) {
    T* target = ref.get();
    if (target == nullptr) return nullptr;
    return context_.WriteNode(NodeOf(target));
}

template <class T>
void Binder::Reference(std::string_view key, Ref<T>& ref) {
    if (!reading()) {
        (*out_)[std::string(key)] = WriteReference(ref);
        return;
    }
    ref = ReadReference<T>(Require(key), key);
}

template <class T>
void Binder::References(std::string_view key, std::vector<Ref<T>>& refs) {
    if (!reading()) {
        json::Value list = json::Value::array();
        for (const Ref<T>& ref : refs) list.push_back(WriteReference(ref));
        (*out_)[std::string(key)] = std::move(list);
        return;
    }
    const json::Value& list = Require(key);
    if (list.is_null()) {
        refs.clear();
        return;
    }
    if (!list.is_array()) Fail(key, "is not a list of references");
    std::vector<Ref<T>> read;
    for (const json::Value& each : list) read.push_back(ReadReference<T>(each, key));
    refs = std::move(read);
}

template <class T>
std::shared_ptr<T> Binder::ReadAsset(const json::Value& value, std::string_view key) {
    if (value.is_null()) return nullptr;
    std::shared_ptr<Object> read = context_.ReadAsset(value, typeid(T), key);
    if (!read) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(read);
    if (!typed) Fail(key, "names an asset of another type");
    return typed;
}

template <class T>
void Binder::Asset(std::string_view key, std::shared_ptr<T>& asset) {
    static_assert(std::is_base_of_v<Object, T>, "Binder::Asset needs an engine Object type");
    if (!reading()) {
        (*out_)[std::string(key)] = context_.WriteAsset(asset);
        return;
    }
    const json::Value* found = Find(key);
    if (found == nullptr) return;
    asset = ReadAsset<T>(*found, key);
}

template <class T>
void Binder::Assets(std::string_view key, std::vector<std::shared_ptr<T>>& assets) {
    static_assert(std::is_base_of_v<Object, T>, "Binder::Assets needs an engine Object type");
    if (!reading()) {
        json::Value list = json::Value::array();
        for (const auto& asset : assets) list.push_back(context_.WriteAsset(asset));
        (*out_)[std::string(key)] = std::move(list);
        return;
    }
    const json::Value* found = Find(key);
    if (found == nullptr) return;
    if (found->is_null()) {
        assets.clear();
        return;
    }
    if (!found->is_array()) Fail(key, "is not a list of assets");
    std::vector<std::shared_ptr<T>> read;
    for (const json::Value& each : *found) read.push_back(ReadAsset<T>(each, key));
    assets = std::move(read);
}

}  // namespace engine
