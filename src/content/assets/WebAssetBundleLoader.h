#pragma once

#include "content/assets/AssetBundleLoader.h"
#include "core/library/BundleLibItem.h"

#include <memory>
#include <optional>
#include <string>

namespace vornhald::assets {

class IStaticUrlSource;

// Downloads a bundle of the game library from the content delivery endpoint through the
// engine's versioned bundle cache, queued in WebAssetBundleLoadingManager. Nothing happens
// until ProcessRequest; it may be called again after a failure. The loader keeps its own copy of
// the record: the library document it came from may be replaced while a download runs.
class WebAssetBundleLoader : public AssetBundleLoader {
public:
    explicit WebAssetBundleLoader(library::BundleLibItem* bundleLibItem);
    ~WebAssetBundleLoader() override;

    // With content the bundle is loaded into memory; without, it is only brought into the
    // cache (and the completion carries no bundle).
    void ProcessRequest(bool needGetContent);

    // The record's title; empty once disposed.
    std::string GetBundleName() const override;
    // Forgets the record. A bundle that still arrives is unloaded at once.
    void Dispose() override;

    // The download URL of the record's file.
    static std::string GetAssetBundleUrl(library::BundleLibItem* bundleLibItem);

    // Where download URLs come from; the server client sets it when it is created.
    static void SetStaticUrlSource(std::shared_ptr<const IStaticUrlSource> source);
    static const std::shared_ptr<const IStaticUrlSource>& StaticUrlSource();

private:
    void OnStartBundleDownload(const std::shared_ptr<engine::WebRequest>& request);
    void OnBundleLoaded(const std::shared_ptr<engine::AssetBundle>& bundle,
                        const std::string& error);
    void OnBundleDownloaded(bool success, const std::string& error);
    void LogDownloadError();

    // Empty without a record and once disposed.
    std::optional<library::BundleLibItem> _bundleLibItem;
    bool _disposed = false;
};

}  // namespace vornhald::assets
