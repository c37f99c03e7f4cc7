/*
 * Turns the text of an input script into a list of checked actions, without playing them. Load
 * reads a file whole and hands it to Parse, which walks the lines and skips comments and blanks.
 * Each other line becomes a LineReader, which splits it into words; ParseAction then picks a
 * branch by the first word and consumes the rest in order, closing with End so that surplus words
 * are refused. Every syntax problem goes through LineReader::Fail, which throws with the line
 * number, so a script is returned whole or not at all.
 */
#include "platform/engine/input/InputScript.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// Built once, on first use. Lookup is by exact spelling, so `escape` doesn't match `Escape`.
const std::map<std::string, KeyCode, std::less<>>& KeyNames() {
    static const std::map<std::string, KeyCode, std::less<>> names = [] {
        std::map<std::string, KeyCode, std::less<>> table = {
            {"Backspace", KeyCode::Backspace},
            {"Tab", KeyCode::Tab},
            {"Return", KeyCode::Return},
            {"Escape", KeyCode::Escape},
            {"Space", KeyCode::Space},
            {"Delete", KeyCode::Delete},
            {"UpArrow", KeyCode::UpArrow},
            {"DownArrow", KeyCode::DownArrow},
            {"RightArrow", KeyCode::RightArrow},
            {"LeftArrow", KeyCode::LeftArrow},
            {"RightShift", KeyCode::RightShift},
            {"LeftShift", KeyCode::LeftShift},
            {"RightControl", KeyCode::RightControl},
            {"LeftControl", KeyCode::LeftControl},
            {"Menu", KeyCode::Menu},
            {"Mouse0", KeyCode::Mouse0},
            {"Mouse1", KeyCode::Mouse1},
            {"Mouse2", KeyCode::Mouse2},
        };
        // The runs of the enumeration: Alpha0..Alpha9, A..Z, F1..F12.
        for (int i = 0; i <= 9; ++i) {
            // Counts up from the first enumerator, so the KeyCode values of each run must stay
            // consecutive: i = 3 pairs "Alpha3" with Alpha0 + 3.
            table.emplace("Alpha" + std::to_string(i),
                          static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i));
        }
        for (int i = 0; i < 26; ++i) {
            table.emplace(std::string(1, static_cast<char>('A' + i)),
                          static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
        }
        for (int i = 1; i <= 12; ++i) {
            // The names start at 1 but the offset at 0, hence the - 1: "F12" is F1 + 11.
            table.emplace("F" + std::to_string(i),
                          static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i - 1));
        }
        return table;
    }();
    return names;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One line's words and the checks on them; every failure names the line.
class LineReader {
public:
    // number_ is set before Split runs because Split can already fail, on an unclosed quote, and
    // the message needs the line number.
    LineReader(int number, std::string_view text) : number_(number) { Split(text); }

    bool empty() const { return words_.empty(); }
    // Needs at least one word; Parse checks empty() before handing the reader on.
    const std::string& action() const { return words_.front(); }

    // Being [[noreturn]], it lets callers dereference an optional right after the check and lets
    // ParseAction end without a return.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScript::ParseError(fmt::format("line {}: {}", number_, problem));
    }

    // nullopt means the words ran out, which differs from an empty word written as "".
    std::optional<std::string> Next() {
        if (next_ >= words_.size()) return std::nullopt;
        return words_[next_++];
    }

    std::string Path(std::string_view action) {
        std::optional<std::string> path = Next();
        if (!path || path->empty()) Fail(fmt::format("{} needs a path", action));
        return *path;
    }

    // A required number; `what` completes "ACTION needs ...".
    double Number(std::string_view action, std::string_view what, bool allowNegative) {
        const std::optional<std::string> word = Next();
        if (!word) Fail(fmt::format("{} needs {}", action, what));
        return Convert(*word, action, what, allowNegative);
    }

    // A required distance in pixels, held as a float: one that no float holds is refused.
    float Pixels(std::string_view action, std::string_view what) {
        const std::optional<std::string> word = Next();
        if (!word) Fail(fmt::format("{} needs {}", action, what));
        const double value = Convert(*word, action, what, true);
        // Checked before the cast, since converting a double beyond float's range is undefined.
        // 1e39 is a finite double and passes Convert, but exceeds the float maximum of about
        // 3.4e38.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            Fail(fmt::format("{} needs {}, got '{}' (too large)", action, what, *word));
        }
        return static_cast<float>(value);
    }

    double OptionalSeconds(std::string_view action, std::string_view what, double fallback) {
        const std::optional<std::string> word = Next();
        // Only a missing word gets the fallback; one that is present but malformed or negative
        // still fails.
        if (!word) return fallback;
        return Convert(*word, action, what, false);
    }

    void End(std::string_view usage) const {
        // For `wait 2 3` the word left over is 3, and the message reads "unexpected '3' (wait
        // takes SECONDS)".
        if (next_ < words_.size()) {
            Fail(fmt::format("unexpected '{}' ({} takes {})", words_[next_], action(), usage));
        }
    }

private:
    // Blanks separate words; double quotes keep blanks inside a word and may be empty.
    void Split(std::string_view text) {
        std::string word;
        // Kept apart from word.empty() so that "" still yields a word, an empty one. `click
        // "Canvas/Sign in/Ok" 5` splits into three words, and quotes in mid-word just join: a"b
        // c"d becomes `ab cd`.
        bool inWord = false;
        bool quoted = false;
        for (const char c : text) {
            if (c == '"') {
                quoted = !quoted;
                inWord = true;
                continue;
            }
            if (IsBlank(c) && !quoted) {
                if (inWord) words_.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // word builds up in it.
                word.clear();
                inWord = false;
                continue;
            }
            word += c;
            inWord = true;
        }
        if (quoted) Fail("a quote is not closed");
        if (inWord) words_.push_back(std::move(word));
    }

    double Convert(const std::string& word, std::string_view action, std::string_view what,
                   bool allowNegative) const {
        double value = 0.0;
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // from_chars stops at the first character it can't use, so stop == end is what refuses
        // `10s`. It also accepts `inf` and `nan`, which isfinite refuses.
        const bool valid = error == std::errc{} && stop == end && std::isfinite(value) &&
                           (allowNegative || value >= 0.0);
        if (!valid) Fail(fmt::format("{} needs {}, got '{}'", action, what, word));
        return value;
    }

    int number_;
    std::vector<std::string> words_;
    // Starts at 1 because word 0 is the action's name.
    std::size_t next_ = 1;
};

InputScript::Action ParseAction(LineReader& reader, int line) {
    using Kind = InputScript::Kind;
    InputScript::Action action;
    action.line = line;
    const std::string name = reader.action();
    if (name == "wait-active" || name == "click") {
        action.kind = name == "click" ? Kind::Click : Kind::WaitActive;
        action.path = reader.Path(name);
        action.limit =
            reader.OptionalSeconds(name, "a time limit in seconds", InputScript::kDefaultLimit);
        reader.End("PATH [LIMIT]");
        return action;
    }
    if (name == "wait") {
        action.kind = Kind::Wait;
        action.seconds = reader.Number(name, "a number of seconds", false);
        reader.End("SECONDS");
        return action;
    }
    if (name == "key") {
        action.kind = Kind::Key;
        const std::optional<std::string> key = reader.Next();
        if (!key) reader.Fail("key needs a key name");
        const auto found = KeyNames().find(*key);
        if (found == KeyNames().end()) reader.Fail(fmt::format("unknown key '{}'", *key));
        action.key = found->second;
        reader.End("KEY");
        return action;
    }
    if (name == "type") {
        action.kind = Kind::Type;
        const std::optional<std::string> text = reader.Next();
        if (!text || text->empty()) reader.Fail("type needs a text");
        action.text = *text;
        reader.End("TEXT");
        return action;
    }
    if (name == "drag") {
        action.kind = Kind::Drag;
        action.path = reader.Path(name);
        action.delta.x = reader.Pixels(name, "DX and DY in pixels");
        action.delta.y = reader.Pixels(name, "DX and DY in pixels");
        action.seconds =
            reader.OptionalSeconds(name, "a duration in seconds", InputScript::kDefaultDragSeconds);
        // A drag's fourth argument is its duration, so the wait for the path can't be set from the
        // script.
        action.limit = InputScript::kDefaultLimit;
        reader.End("PATH DX DY [SECONDS]");
        return action;
    }
    if (name == "screenshot") {
        action.kind = Kind::Screenshot;
        const std::optional<std::string> file = reader.Next();
        if (!file || file->empty()) reader.Fail("screenshot needs a file name");
        action.file = *file;
        reader.End("FILE");
        return action;
    }
    reader.Fail(fmt::format("unknown action '{}'", name));
}

// Only a line that starts with # counts. In `wait 2 # pause` the # is an ordinary word, and End
// refuses it.
bool IsComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Counted before any line is skipped, so reported numbers match the file as an editor
        // shows it.
        ++number;
        // Handles CRLF files. '\r' is not a blank here, so `wait 2` would otherwise end in the
        // word "2\r" and be refused as a number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Tested before the line is split, so a comment may contain an unpaired quote.
        if (IsComment(line)) continue;
        LineReader reader(number, line);
        if (reader.empty()) continue;
        script.actions_.push_back(ParseAction(reader, number));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ignored;
    // Opening a folder as a stream succeeds on some platforms, so it is ruled out first. The
    // error_code overload doesn't throw; a missing file falls through to the open below, which
    // reports it.
    if (std::filesystem::is_directory(file, ignored)) {
        throw std::runtime_error("can't read input script '" + name + "': it is a folder");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("can't read input script '" + name + "': " + std::strerror(errno));
    }
    std::ostringstream text;
    // An empty file sets failbit only on `text`, which isn't checked, so it gives a script with no
    // actions.
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("can't read input script '" + name + "'");
    return Parse(text.str());
}

// The names must match the words ParseAction compares against. The views point at string literals
// and so don't expire; the empty result is left for values outside the enumeration.
std::string_view InputScript::NameOf(Kind kind) {
    switch (kind) {
        case Kind::WaitActive: return "wait-active";
        case Kind::Wait: return "wait";
        case Kind::Click: return "click";
        case Kind::Key: return "key";
        case Kind::Type: return "type";
        case Kind::Drag: return "drag";
        case Kind::Screenshot: return "screenshot";
    }
    return "";
}

}  // namespace engine
