#pragma once

namespace di {

// How many instances a registration makes.
//   Transient  a new one at every resolution
//   Singleton  one for the scope that registers it, shared with that scope's child scopes
//   Scoped     one per scope that resolves it (a child scope gets its own)
enum class Lifetime : int { Transient = 0, Singleton = 1, Scoped = 2 };

}  // namespace di
