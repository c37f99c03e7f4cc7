#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kestrune::devserver {

// A fault the server answers a method with instead of its answer, for tests of the client's
// failure paths. Written "http:503", "cut", "malformed", "code:6", "types" or "delay:250";
// "*N" after it ("code:17*1") limits it to the method's next N answers.
struct Fault {
    enum class Kind {
        // That HTTP status, with a short text body.
        HttpStatus,
        // The full length announced, half of the envelope sent, then the connection dropped.
        CutBody,
        // A body that is no JSON.
        MalformedJson,
        // An error envelope with that code.
        ErrorCode,
        // The envelope with every number written as a text.
        WrongTypes,
        // The real answer, that many milliseconds late.
        Delay,
    };

    Kind kind = Kind::HttpStatus;
    int value = 0;
    // Answers left to fault; 0 for every answer.
    int times = 0;

    // Throws std::invalid_argument naming the text.
    static Fault Parse(std::string_view text);
    std::string ToString() const;
    // Every kind but the delay answers without running the method (its changes are undone).
    bool ReplacesAnswer() const { return kind != Kind::Delay; }
};

}  // namespace kestrune::devserver
