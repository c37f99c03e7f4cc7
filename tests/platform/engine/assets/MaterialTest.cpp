/*
 * Checks that a material copied from another starts with the same values and then changes without
 * touching its source, and that unset properties read as neutral values. The first test fills one
 * material, copies it, alters the copy and compares both.
 */
#include "platform/engine/assets/Material.h"

#include "platform/engine/assets/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Material;

TEST(MaterialTest, ACopyChangesIndependently) {
    auto shared = engine::Object::Make<Material>("Card/Parallax");
    shared->SetName("Card");
    auto texture = engine::Object::Make<engine::Texture2D>(1, 1);
    shared->SetTexture("_MainTex", texture);
    shared->SetFloat("_Strength", 0.5f);
    shared->SetColor(engine::Color::red());

    // Copying has to follow the setters above, because the copy is expected to carry their values.
    auto copy = engine::Object::Make<Material>(*shared);
    auto depth = engine::Object::Make<engine::Texture2D>(2, 2);
    copy->SetTexture("_DepthTex", depth);
    copy->SetFloat("_Strength", 1.0f);

    EXPECT_EQ(copy->name(), "Card");
    EXPECT_EQ(copy->shaderName(), "Card/Parallax");
    // The texture was stored under "_MainTex", and mainTexture() reads that same property. The
    // pointer is equal, so the copy shares the texture itself.
    EXPECT_EQ(copy->mainTexture(), texture);
    EXPECT_EQ(copy->color(), engine::Color::red());
    EXPECT_FALSE(shared->HasProperty("_DepthTex"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_Strength"), 0.5f);
    // The copy is an engine object of its own with its own id.
    EXPECT_NE(copy->GetInstanceID(), shared->GetInstanceID());
}

TEST(MaterialTest, UnsetPropertiesReadAsEmpty) {
    Material material("Default");
    EXPECT_FALSE(material.HasProperty("_X"));
    EXPECT_FLOAT_EQ(material.GetFloat("_X"), 0.0f);
    EXPECT_EQ(material.GetColor("_X"), engine::Color::clear());
    EXPECT_EQ(material.GetVector("_X"), engine::Vector4());
    EXPECT_EQ(material.GetTexture("_X"), nullptr);
}

}  // namespace
