#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class WebRequest;
}  // namespace engine

namespace vornhald::assets {

// Brings one asset bundle into memory for its factory and tells it when a download starts,
// when the bundle is there and when loading failed. Subscribers stay subscribed after they
// were called: a web loader whose download is issued again can fail and later complete.
// Made through std::make_shared, since pending engine work keeps the loader alive.
class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    using StartHandler = std::function<void(const std::shared_ptr<engine::WebRequest>&)>;
    using CompleteHandler = std::function<void(const std::shared_ptr<engine::AssetBundle>&)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    virtual ~AssetBundleLoader();
    AssetBundleLoader(const AssetBundleLoader&) = delete;
    AssetBundleLoader& operator=(const AssetBundleLoader&) = delete;

    // Each calls the handler at once when that state was reached, else keeps it.
    void HandleOnStart(StartHandler handler);
    void HandleOnComplete(CompleteHandler handler);
    void HandleOnError(ErrorHandler handler);

    // Aborts a running download, then counts as complete and lets go of the bundle and of the
    // completion and failure subscribers.
    void Abort();

    virtual std::string GetBundleName() const = 0;
    // Forgets the bundle, the completion and failure subscribers and the error text; start
    // subscribers and the web request stay.
    virtual void Dispose();

    bool isStart() const { return _isStart; }
    bool isComplete() const { return _isComplete; }
    bool isError() const { return _isError; }
    const std::string& errorText() const { return _errorText; }

protected:
    AssetBundleLoader() = default;

    void SetStart(std::shared_ptr<engine::WebRequest> request);
    void SetComplete(std::shared_ptr<engine::AssetBundle> bundle);
    void SetError(std::string errorText);

    const std::shared_ptr<engine::AssetBundle>& loadedAssetBundle() const {
        return _loadedAssetBundle;
    }

private:
    std::shared_ptr<engine::AssetBundle> _loadedAssetBundle;
    std::shared_ptr<engine::WebRequest> _webRequest;
    bool _isStart = false;
    bool _isComplete = false;
    bool _isError = false;
    std::string _errorText;
    std::vector<CompleteHandler> _onCompleteHandler;
    std::vector<ErrorHandler> _onErrorHandler;
    std::vector<StartHandler> _onStartHandler;
};

}  // namespace vornhald::assets
