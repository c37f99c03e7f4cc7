#pragma once

#include <ostream>
#include <string>
#include <vector>

// The fault sweep: the end-to-end flows played by the real client against the real development
// server with each method they send faulted in turn. A row is a flow, a method and a fault.

namespace kestrune::e2e {

struct SweepRow {
    std::string flow;
    std::string method;
    std::string fault;

    // "flow method fault", as the report and the known failures write a row.
    std::string Key() const { return flow + " " + method + " " + fault; }
    // The row as a test name: letters, digits and underscores.
    std::string TestName() const;
};

// What a faulted run left: the client reached a state the player can act from in time (an
// error window with its way on, or the flow's screen usable with nothing over it and no spinner
// or lock left), logged no exception, and once the fault was off the flow completed.
struct SweepVerdict {
    bool pass = false;
    // Why not, when it failed; what the player was left with, when it passed.
    std::string note;
};

inline void PrintTo(const SweepRow& row, std::ostream* os) { *os << row.Key(); }

// Every row of the sweep, flow by flow.
std::vector<SweepRow> AllSweepRows();
// The few rows CI runs: quick ones that pass. Rows that fail today are listed, as "flow method
// fault" lines, in FaultSweepKnownFailures.txt beside this file; scripts/fault-sweep marks them
// as known.
std::vector<SweepRow> SampleSweepRows();

// The state a UI dump shows after a faulted run: an error window with its way on (the window
// and its button, "Disconnection(Clone)/RefreshBtn"), or empty when none is up.
std::string ErrorWindowWayOn(const std::string& dump);
// The top-level windows the dump shows as active below "App/Canvas/", but for the scene's own
// parts (the game, the loading screen, the dim layer, the lockers).
std::vector<std::string> ShownWindows(const std::string& dump);
// Active spinners and locks of the dump: paths below "App/Canvas/".
std::vector<std::string> BusyIndicators(const std::string& dump);

}  // namespace kestrune::e2e
