#pragma once

#include <cstdint>
#include <vector>

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

class LibrariesData;

// Picks the bundles of a document that ship inside the application, by marking their records.
class LibrariesDataUtil {
public:
    static void ClearBundleMarks(LibrariesData& data);
    // Marks every bundle that is in the build; marks already set stay. `embedMode` makes no
    // difference.
    static void MarkIncludedBundles(LibrariesData& data, std::int32_t embedMode);
    static void MarkBundles(LibrariesData& data, std::int32_t embedMode);
    // Clears the marks, marks the bundles in the build and returns them in document order.
    static std::vector<vornhald::library::BundleLibItem*> GetBundlesForEmbedding(
        LibrariesData& data);
};

}  // namespace kestrune
