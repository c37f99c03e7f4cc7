/*
 * Turns the raw parts of a request into a ProtocolRequest and answers lookups on the result. Parse
 * cuts the path into segments, splits and decodes the query, checks it for UTF-8 and sorts the
 * pairs into fixed parts and method arguments; a form body takes the same split and check. Input
 * that is refused leaves through Unreadable as a MethodError, so a parsed request has its authvars
 * as a JSON object. SignedParts rebuilds the signed texts from the decoded values, so order and
 * repeats must survive parsing.
 */
#include "ProtocolRequest.h"

#include "MethodError.h"

#include <algorithm>

namespace kestrune::devserver {
namespace {

[[noreturn]] void Unreadable(const std::string& what) {
    throw MethodError(ErrorCode::REQUIRED_PARAM, "cannot read the request: " + what);
}

// -1 marks a character that is no hex digit, so Decode can tell it from the digit 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; "+" is a space where `plusIsSpace`.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsSpace) {
            decoded.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: in "%41" i is 0 and 0 + 2 < 3 holds, while
            // "%4" fails here and is refused instead of being read past its end.
            const bool whole = i + 2 < text.size();
            const int high = whole ? HexValue(text[i + 1]) : -1;
            const int low = whole ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) Unreadable("a broken percent escape");
            // For "%41" this is 4 * 16 + 1 = 65, "A". One escape may be a single byte of a longer
            // UTF-8 sequence, so the encoding can only be checked once the whole text is decoded.
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(c);
        }
    }
    return decoded;
}

// "a=b&c=d" into pairs; a part without a raw "=" is decoded whole and split at its first "="
// (the format and authvars parts travel that way).
ProtocolRequest::Pairs SplitPairs(std::string_view text) {
    ProtocolRequest::Pairs pairs;
    std::size_t start = 0;
    // After the last part start becomes text.size() + 1, which ends the loop. An empty text or a
    // trailing "&" yields one empty item, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        // The split comes before the decoding, so an escaped separator stays in its value:
        // "a=b%26c" gives the value "b&c".
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            pairs.emplace_back(Decode(item.substr(0, equals), true),
                               Decode(item.substr(equals + 1), true));
            continue;
        }
        // A "+" stays a plus in this form: "format%3Da+b" becomes "format=a+b", then the pair
        // "format" and "a+b".
        const std::string whole = Decode(item, false);
        const std::size_t inner = whole.find('=');
        if (inner == std::string::npos) {
            pairs.emplace_back(whole, "");
        } else {
            pairs.emplace_back(whole.substr(0, inner), whole.substr(inner + 1));
        }
    }
    return pairs;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // Bounds of the second byte, narrowed by some leads: after E0 it starts at A0 (U+0800,
        // below is overlong), after ED it stops at 9F (U+D7FF, surrogates follow), after F0 it
        // starts at 90 (U+10000), after F4 it stops at 8F (U+10FFFF). Later bytes keep the full
        // range 80 to BF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Checked before the inner loop, which reads up to length - 1 bytes past the lead.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// Names and values are texts: a player's identity or a stored text in bytes that are no UTF-8
// would print as U+FFFD, the same for different bytes, so they are refused, naming the field.
void RequireTexts(const ProtocolRequest::Pairs& pairs, const char* where) {
    for (const auto& [name, value] : pairs) {
        // A bad name is left out of the message; a bad value is reported under its name, which has
        // passed this check by then.
        if (!IsUtf8(name)) Unreadable(std::string("a name ") + where + " that is no UTF-8");
        if (!IsUtf8(value)) Unreadable(name + " " + where + " is no UTF-8");
    }
}

// The views point into `path` and are valid only as long as its text is. Empty segments are
// dropped: "//a-b//m/" gives "a-b" and "m".
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

}  // namespace

ProtocolRequest ProtocolRequest::Parse(std::string_view path, std::string_view query,
                                       std::string_view contentType, std::string_view body) {
    ProtocolRequest request;
    if (!IsUtf8(path)) Unreadable("a path that is no UTF-8");
    const auto segments = Segments(path);
    if (segments.size() != 2 && segments.size() != 3) Unreadable("not a method path");
    const std::string_view target = segments.front();
    // The last dash separates the two, so a project may contain dashes but a platform may not:
    // "my-game-web" gives "my-game" and "web". A dash at either end would leave one of them empty
    // and is refused.
    const std::size_t dash = target.rfind('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == target.size())
        Unreadable("no project and platform in the path");
    request.project = std::string(target.substr(0, dash));
    request.platform = std::string(target.substr(dash + 1));
    if (segments.size() == 3) request.pid = std::string(segments[1]);
    request.method = std::string(segments.back());

    auto pairs = SplitPairs(query);
    RequireTexts(pairs, "in the query");
    // Of a repeated fixed part the last one wins, while repeated arguments are all kept in order.
    // The strings are moved only in the last branch, after the comparisons with the name are done.
    for (auto& [name, value] : pairs) {
        if (name == "format") {
            request.formatText = "format=" + value;
        } else if (name == "authvars") {
            request.authvarsText = "authvars=" + value;
        } else if (name == "origin") {
            request.origin = value;
        } else if (name == "sig") {
            request.sig = value;
        } else {
            request.args.emplace_back(std::move(name), std::move(value));
        }
    }
    // The stored text includes its "format=" prefix, so it is empty only when the part was not
    // sent at all.
    if (request.formatText.empty()) Unreadable("no format");
    if (request.authvarsText.empty()) Unreadable("no authvars");
    try {
        // Skips the 9 characters of "authvars=", which the loop above put in front.
        request.authvars = json::Parse(std::string_view(request.authvarsText).substr(9));
    } catch (const std::exception&) {
        Unreadable("the authvars are no JSON");
    }
    if (!request.authvars.is_object()) Unreadable("the authvars are no object");

    if (!body.empty()) {
        // Only the start is compared, so a type followed by "; charset=utf-8" passes. With an
        // empty body the type is not looked at.
        if (!contentType.starts_with("application/x-www-form-urlencoded"))
            Unreadable("a body that is no url-encoded form");
        request.form = SplitPairs(body);
        RequireTexts(request.form, "in the form");
    }
    return request;
}

// Returns the first match; nullopt means the argument was not sent, which differs from one sent
// with an empty value.
std::optional<std::string> ProtocolRequest::Arg(std::string_view name) const {
    for (const auto& [key, value] : args) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::optional<std::string> ProtocolRequest::Field(std::string_view name) const {
    for (const auto& [key, value] : form) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::string ProtocolRequest::Authvar(std::string_view name) const {
    const auto found = authvars.find(name);
    if (found == authvars.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

// Arguments keep their order and repeats, while form fields count once: a=1, b=2, a=3 gives "a=1"
// and "b=2", matching what Field returns. The origin and the signature itself are not among the
// parts.
std::vector<std::string> ProtocolRequest::SignedParts() const {
    std::vector<std::string> parts{authvarsText, formatText};
    for (const auto& [name, value] : args) parts.push_back(name + "=" + value);
    std::vector<std::string> seen;
    for (const auto& [name, value] : form) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        parts.push_back(name + "=" + value);
    }
    return parts;
}

}  // namespace kestrune::devserver
