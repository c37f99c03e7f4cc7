/*
 * Registers two script types under clashing names and looks entries up by name and by type, in a
 * registry reached through static calls.
 */
#include "platform/engine/core/ComponentRegistry.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Script.h"

#include <gtest/gtest.h>

namespace {

using engine::ComponentRegistry;

class First : public engine::Script {
public:
    void Bind(engine::Binder&) {}
};
class Second : public engine::Script {
public:
    void Bind(engine::Binder&) {}
};

TEST(ComponentRegistryTest, NamesAreUniquePerType) {
    ComponentRegistry::Register<First>("Shared");
    EXPECT_NO_THROW(ComponentRegistry::Register<First>("Shared"));
    // The same name with the same type is accepted again, while another type is refused and the
    // first entry stays.
    EXPECT_THROW(ComponentRegistry::Register<Second>("Shared"), std::logic_error);
    EXPECT_THROW(ComponentRegistry::Register<Second>(""), std::invalid_argument);
    ASSERT_NE(ComponentRegistry::Find("Shared"), nullptr);
    EXPECT_EQ(ComponentRegistry::Find("Shared")->type, std::type_index(typeid(First)));
    EXPECT_EQ(ComponentRegistry::Find("Missing"), nullptr);
}

TEST(ComponentRegistryTest, TheEngineComponentsAreThereAndFoundByType) {
    const auto* byName = ComponentRegistry::Find("AudioSource");
    ASSERT_NE(byName, nullptr);
    // Compares pointers: both lookups must lead to the same entry, not to two equal ones.
    EXPECT_EQ(ComponentRegistry::FindByType(typeid(engine::AudioSource)), byName);
    EXPECT_EQ(ComponentRegistry::FindByType(typeid(Second)), nullptr);
}

}  // namespace
