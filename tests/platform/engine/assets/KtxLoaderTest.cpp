/*
 * Checks that KTX bytes load into a texture one frame after the call, and that bad bytes end in an
 * error. The tests build file contents with a helper and pass them to Load, which drives the
 * operation across a single frame. They then read texture, orientation and error from the finished
 * operation.
 */
#include "platform/engine/assets/KtxLoader.h"

#include "platform/engine/assets/KtxLoadOperation.h"
#include "platform/engine/assets/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/KtxFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::KtxLoader;

class KtxLoaderTest : public testsupport::EngineTest {
protected:
    // Holds good and bad input to the same timing: not done on return, done after one frame.
    std::shared_ptr<engine::KtxLoadOperation> Load(std::string bytes) {
        auto operation =
            KtxLoader::LoadFromBytes(std::make_shared<const std::string>(std::move(bytes)));
        EXPECT_FALSE(operation->isDone());
        RunFrames(1);
        EXPECT_TRUE(operation->isDone());
        return operation;
    }
};

TEST_F(KtxLoaderTest, ReadsTheTextureAndItsOrientation) {
    struct Case {
        const char* orientation;
        bool zlib;
        int flags;
    };
    // The letters map to flags one by one: "l" sets kXLeft, "u" sets kYUp, so "lu" gives both and
    // "rd" gives 0.
    const Case cases[] = {
        {"rd", false, 0},
        {"ru", false, KtxLoader::kYUp},
        {"ld", true, KtxLoader::kXLeft},
        {"lu", true, KtxLoader::kXLeft | KtxLoader::kYUp},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto operation = Load(testsupport::MakeKtx(3, 2, c.orientation, c.zlib));
        // Stops here on null, since the lines below dereference the texture.
        ASSERT_NE(operation->texture(), nullptr) << operation->error();
        EXPECT_EQ(operation->texture()->width(), 3);
        EXPECT_EQ(operation->texture()->height(), 2);
        EXPECT_EQ(operation->orientation(), c.flags);
        EXPECT_EQ(operation->texture()->GetRawTextureData()[4], 1);
    }
}

TEST_F(KtxLoaderTest, AnythingElseGivesNoTexture) {
    std::string cut = testsupport::MakeKtx(4, 4, "rd", false);
    // The header still promises a 4 by 4 picture, but the data ends ten bytes early.
    cut.resize(cut.size() - 10);
    const std::string cases[] = {"", "not ktx at all", testsupport::MakeKtx(2, 2, "rd", false, 131),
                                 cut};
    for (const std::string& bytes : cases) {
        auto operation = Load(bytes);
        EXPECT_EQ(operation->texture(), nullptr);
        EXPECT_FALSE(operation->error().empty());
    }
}

}  // namespace
