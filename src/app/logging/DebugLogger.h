#pragma once

#include "app/logging/GameLogForm.h"
#include "core/logging/DebugLogger.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestrune::debugging {

class IGameRequestSource;

// The game's remote error log: sends its records to the "ravelmoor" index of the server's log
// sink, keeps 50 errors with traces of up to 1023 characters and 20 other lines of up to 255,
// and answers a failing log request as any other request of the game.
class DebugLogger : public vornhald::debugging::logger::DebugLogger<GameLogForm> {
public:
    static constexpr const char* ELASTIC_SEARCH_DB = "ravelmoor";

    // Sends one record of the kind "log" at once, beside whatever the timer sends, and waits
    // for nothing. Nothing without a registered logger or a server client.
    static void ForceSendLogForm();

    std::string ElasticSearchDb() const override { return ELASTIC_SEARCH_DB; }
    // The game version of the device facts.
    std::string CurrentVersion() const override;
    // The error text without the log facade's time prefix, with the facts of this moment: time
    // since start, ordinary lines, connectivity, memory, clock and the last completed request.
    GameLogForm PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                       const std::string& type) const override;

    void SetGameRequestSource(std::shared_ptr<IGameRequestSource> source) {
        _gameRequestSource = std::move(source);
    }
    // Null until set.
    const std::shared_ptr<IGameRequestSource>& GameRequestSource() const {
        return _gameRequestSource;
    }

protected:
    int MaxMessageLength() const override { return 255; }
    int MaxTraceLength() const override { return 1023; }
    int MaxDebugLogCount() const override { return 20; }
    int MaxErrorLogCount() const override { return 50; }
    // A new callback on each read that hands the code to the current request controller.
    OnServerErrorAction OnServerError() const override;

    // Bytes of memory the process uses now.
    virtual std::uint64_t UsedMemory() const;

private:
    // "[12.35s] [Network] x" gives "[Network] x": the first bracket group goes, and the space
    // after it, as long as some text remains.
    static std::string StripTimePrefix(const std::string& text);

    std::shared_ptr<IGameRequestSource> _gameRequestSource;
};

}  // namespace kestrune::debugging
