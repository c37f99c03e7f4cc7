// kestrune-devserver: the development game server on 127.0.0.1 (README: Development server).

#include "DevServer.h"
#include "DevServerOptions.h"

#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    using kestrune::devserver::DevServerOptions;
    DevServerOptions options;
    try {
        options = DevServerOptions::Parse(std::vector<std::string_view>(argv + 1, argv + argc),
                                          KESTRUNE_DEVSERVER_DATA_DIR);
    } catch (const DevServerOptions::UsageError& error) {
        std::fprintf(stderr, "kestrune-devserver: %s\n%s", error.what(), DevServerOptions::USAGE);
        return 2;
    }
    if (options.help) {
        std::fputs(DevServerOptions::USAGE, stdout);
        return 0;
    }
    // Everything the server writes (keys, the player database, the log) is the owner's only.
    ::umask(077);
    try {
        kestrune::devserver::DevServer server(std::move(options));
        return server.Run(stdout, true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrune-devserver: %s\n", error.what());
        return 1;
    }
}
