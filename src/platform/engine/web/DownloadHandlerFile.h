#pragma once

#include "platform/engine/web/DownloadHandler.h"

#include <filesystem>
#include <fstream>

namespace engine {

// Writes the body straight to a file. It goes to "<path>.part" first and takes the file's
// place only once the transfer ended well, so a failed or cut download leaves no file behind
// and an older file at the path stays as it was.
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;

    const std::filesystem::path& path() const { return path_; }

protected:
    bool ReceiveData(std::string_view chunk) override;
    bool Finish(bool transferOk) override;

private:
    bool Open();
    void Discard();

    std::filesystem::path path_;
    std::filesystem::path partial_;
    std::ofstream out_;
    bool opened_ = false;
};

}  // namespace engine
