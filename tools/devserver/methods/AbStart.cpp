/*
 * Chooses an A/B test for the player by walking the fixtures' tests and answers with its id, track
 * and library.
 */
#include "methods/Methods.h"

#include "methods/MethodSupport.h"

#include <algorithm>

namespace kestrune::devserver::methods {

// Puts the player into the first available test of "fitAb" that the fixtures offer; "abId" 0
// when none.
json::Value AbStart(MethodContext& context) {
    context.RequirePlayer();
    const auto fit = ParseIntList(context.RequireArg("fitAb"), "fitAb");
    for (const auto& test : context.fixtures.abTesting) {
        const auto id = test.value("id", std::int64_t{0});
        // The fixtures' order decides, not that of "fitAb": with tests 3 and 7 both available, a
        // list of 7 and 3 still gives 3.
        if (!test.value("available", false) || std::find(fit.begin(), fit.end(), id) == fit.end())
            continue;
        const auto libraries = test.value("library", json::Value::array());
        if (libraries.empty()) continue;
        // Version and URL both come from the library found here, so they belong together; only the
        // name prefers the test's own entry.
        const auto& served = context.fixtures.LibraryFor(libraries[0].value("version", ""));
        return {{"abId", id},
                {"abTrack", test.value("track", std::string())},
                {"library",
                 {{"version", served.version},
                  {"overrideVersion", ""},
                  {"url", served.url},
                  {"name", libraries[0].value("name", served.name)}}}};
    }
    return {{"abId", 0}, {"abTrack", ""}};
}

}  // namespace kestrune::devserver::methods
