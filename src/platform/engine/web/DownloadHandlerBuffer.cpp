/*
 * Appends each chunk to one string and leaves it there when the transfer fails.
 */
#include "platform/engine/web/DownloadHandlerBuffer.h"

namespace engine {

bool DownloadHandlerBuffer::ReceiveData(std::string_view chunk) {
    data_.append(chunk);
    return true;
}

bool DownloadHandlerBuffer::Finish(bool transferOk) {
    (void)transferOk;
    return true;
}

}  // namespace engine
