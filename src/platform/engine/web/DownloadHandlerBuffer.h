/*
 * Collects the body in a string that data() exposes by reference, so chunks that arrive later
 * change what a holder sees.
 */
#pragma once

#include "platform/engine/web/DownloadHandler.h"

#include <string>

namespace engine {

// Keeps the body in memory.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    DownloadHandlerBuffer() = default;
    const std::string& data() const override { return data_; }

protected:
    bool ReceiveData(std::string_view chunk) override;
    bool Finish(bool transferOk) override;

private:
    std::string data_;
};

}  // namespace engine
