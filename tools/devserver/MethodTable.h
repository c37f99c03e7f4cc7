#pragma once

#include "MethodContext.h"

#include "platform/json/Value.h"

#include <map>
#include <string>
#include <string_view>

namespace kestrune::devserver {

// The methods the server answers, each with what it needs before its handler runs.
class MethodTable {
public:
    enum class Access {
        // No player needed ("log", "ping", "initV3", which finds or makes its own).
        Open,
        // The player of the authvars' platform id ("authorize", which opens a session).
        Player,
        // The player, and "sid" naming its current session.
        Session,
    };

    // The answer's "response" block; MethodError for a protocol error.
    using Handler = json::Value (*)(MethodContext&);

    struct Method {
        Access access = Access::Session;
        Handler handler = nullptr;
    };

    // Every method of the game this server knows (registered in MethodTable.cpp).
    static const MethodTable& Game();

    void Add(std::string name, Access access, Handler handler);
    // Null for a method the table does not hold.
    const Method* Find(std::string_view name) const;

private:
    std::map<std::string, Method, std::less<>> _methods;
};

}  // namespace kestrune::devserver
