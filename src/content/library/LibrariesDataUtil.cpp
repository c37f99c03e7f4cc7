/*
 * Selects the bundles to embed, using `isMarked` on the document's own records as working state.
 * The marks stay set after GetBundlesForEmbedding returns, and its pointers hold only while the
 * bundle list is neither resized nor freed.
 */
#include "content/library/LibrariesDataUtil.h"

#include "content/library/LibrariesData.h"

namespace kestrune {

namespace {

constexpr std::int32_t kDefaultEmbedMode = 0;

}  // namespace

void LibrariesDataUtil::ClearBundleMarks(LibrariesData& data) {
    if (!data.bundle) return;
    for (auto& bundle : *data.bundle) bundle.isMarked = false;
}

void LibrariesDataUtil::MarkIncludedBundles(LibrariesData& data, std::int32_t embedMode) {
    MarkBundles(data, embedMode);
}

void LibrariesDataUtil::MarkBundles(LibrariesData& data, std::int32_t embedMode) {
    static_cast<void>(embedMode);
    if (!data.bundle) return;
    for (auto& bundle : *data.bundle) {
        if (bundle.inBuild) bundle.isMarked = true;
    }
}

std::vector<vornhald::library::BundleLibItem*> LibrariesDataUtil::GetBundlesForEmbedding(
    LibrariesData& data) {
    // Marking only sets marks, so one left on a bundle outside the build would be returned if it
    // were not cleared first.
    ClearBundleMarks(data);
    MarkIncludedBundles(data, kDefaultEmbedMode);
    std::vector<vornhald::library::BundleLibItem*> marked;
    if (!data.bundle) return marked;
    for (auto& bundle : *data.bundle) {
        if (bundle.isMarked) marked.push_back(&bundle);
    }
    return marked;
}

}  // namespace kestrune
