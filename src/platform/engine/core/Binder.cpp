/*
 * Holds the non-template half of Binder and the JSON converters for the engine's value types. On
 * reading, a property is found by key and then goes to a from_json overload or, for references, to
 * the context. The converters throw std::invalid_argument without knowing the field; Binder::Field
 * catches that and rethrows it through Fail, which adds the place and the key.
 */
#include "platform/engine/core/Binder.h"

#include "platform/engine/core/Component.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine {
namespace {

float Number(const json::Value& in, std::size_t index) {
    const json::Value& item = in.at(index);
    if (!item.is_number()) throw std::invalid_argument("expected a number");
    return item.get<float>();
}

// Both bounds are inclusive. The converters call this first, so the indexes they read afterwards
// exist.
void RequireArray(const json::Value& in, std::size_t minSize, std::size_t maxSize) {
    if (!in.is_array() || in.size() < minSize || in.size() > maxSize) {
        throw std::invalid_argument(
            fmt::format("expected a list of {} to {} numbers", minSize, maxSize));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("bad hex digit in a colour");
}

Color ParseHexColor(const std::string& text) {
    // The length check comes first: it makes text[0] valid and leaves an even number of digits, so
    // text[i + 1] in the loop stays inside the string.
    if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("expected #RRGGBB(AA)");
    if (text[0] != '#') throw std::invalid_argument("expected #RRGGBB(AA)");
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Walks the digit pairs after the '#'. "#FF8000" gives 255, 128 and 0, that is 1.0, about
    // 0.502 and 0.0; with no fourth pair, alpha keeps its initial 1.0.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int value = HexDigit(text[i]) * 16 + HexDigit(text[i + 1]);
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Binder::Binder(Direction direction, const json::Value* in, json::Value* out, BindContext& context)
    : direction_(direction), in_(in), out_(out), context_(context) {}

Binder Binder::ForReading(const json::Value& props, BindContext& context) {
    return Binder(Direction::Read, &props, nullptr, context);
}

Binder Binder::ForWriting(json::Value& out, BindContext& context) {
    if (!out.is_object()) out = json::Value::object();
    return Binder(Direction::Write, nullptr, &out, context);
}

const json::Value* Binder::Find(std::string_view key) const {
    // Properties that are not an object count as having no keys: optional fields keep their values
    // and Require fails.
    if (!reading() || !in_->is_object()) return nullptr;
    const auto at = in_->find(std::string(key));
    return at == in_->end() ? nullptr : &*at;
}

const json::Value& Binder::Require(std::string_view key) const {
    const json::Value* found = Find(key);
    // An explicit null passes, because Find then returns a pointer to the null value; only an
    // absent key fails.
    if (found == nullptr) Fail(key, "is missing: the template must give it (null for none)");
    return *found;
}

void Binder::Fail(std::string_view key, std::string_view problem) const {
    throw BindError(fmt::format("{}: field '{}' {}", context_.Where(), key, problem));
}

void Binder::FailWrongComponent(std::string_view key, const GameObject& node,
                                const char* wanted) const {
    Fail(key, fmt::format("names '{}', which has no component of type {}", node.name(), wanted));
}

Object* Binder::ReadTarget(const json::Value& value, std::string_view key) {
    if (value.is_null()) return nullptr;
    return context_.ReadNode(value, key);
}

// A GameObject stands for itself and a component for its owner; other objects have no node and
// give null.
GameObject* Binder::NodeOf(Object* object) {
    if (object == nullptr) return nullptr;
    if (auto* node = dynamic_cast<GameObject*>(object)) return node;
    if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
    return nullptr;
}

void to_json(json::Value& out, const Vector2& v) { out = json::Value::array({v.x, v.y}); }

void from_json(const json::Value& in, Vector2& v) {
    RequireArray(in, 2, 2);
    v = {Number(in, 0), Number(in, 1)};
}

void to_json(json::Value& out, const Vector3& v) { out = json::Value::array({v.x, v.y, v.z}); }

void from_json(const json::Value& in, Vector3& v) {
    RequireArray(in, 2, 3);
    // Two numbers are enough: [3, 4] reads as (3, 4, 0).
    v = {Number(in, 0), Number(in, 1), in.size() > 2 ? Number(in, 2) : 0.0f};
}

void to_json(json::Value& out, const Vector4& v) { out = json::Value::array({v.x, v.y, v.z, v.w}); }

void from_json(const json::Value& in, Vector4& v) {
    RequireArray(in, 4, 4);
    v = {Number(in, 0), Number(in, 1), Number(in, 2), Number(in, 3)};
}

void to_json(json::Value& out, const Color& c) { out = json::Value::array({c.r, c.g, c.b, c.a}); }

void from_json(const json::Value& in, Color& c) {
    if (in.is_string()) {
        c = ParseHexColor(in.get<std::string>());
        return;
    }
    RequireArray(in, 3, 4);
    // Three numbers mean opaque: [1, 0, 0] reads as (1, 0, 0, 1).
    c = {Number(in, 0), Number(in, 1), Number(in, 2), in.size() > 3 ? Number(in, 3) : 1.0f};
}

void to_json(json::Value& out, const Quaternion& q) { to_json(out, q.eulerAngles()); }

// Goes through the Vector3 converter, so a rotation follows its rules: [0, 90] is accepted and
// leaves the third angle at 0.
void from_json(const json::Value& in, Quaternion& q) {
    Vector3 euler;
    from_json(in, euler);
    q = Quaternion::Euler(euler);
}

}  // namespace engine
