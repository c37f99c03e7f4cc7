/*
 * Gathers form fields and turns them into a request body with the matching Content-Type. Both
 * data() and contentType() ask multipart() for the format, so they agree as long as no field is
 * added between the two calls. The boundary is drawn once in the constructor, because the header
 * and the body must name the same one.
 */
#include "platform/engine/web/WebForm.h"

#include <array>
#include <random>

namespace engine {
namespace {

constexpr std::string_view kHex = "0123456789abcdef";
// Bytes that stay as they are in a url-encoded value: letters, digits and ( ) * - . _ ~
bool StaysPlain(unsigned char c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= '0' && c <= '9') return true;
    switch (c) {
        case '(':
        case ')':
        case '*':
        case '-':
        case '.':
        case '_':
        case '~': return true;
        default: return false;
    }
}

// Appends 24 random hex digits to a fixed prefix.
std::string MakeBoundary() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::string boundary = "----kestrune";
    for (int i = 0; i < 24; ++i) boundary.push_back(kHex[random() % kHex.size()]);
    return boundary;
}

// Quotes in part headers would end the value early.
std::string QuotedSafe(const std::string& text) {
    std::string safe;
    for (char c : text) {
        // CR and LF are dropped as well, since a line break would start a new header line: a"b
        // becomes ab.
        if (c == '"' || c == '\r' || c == '\n') continue;
        safe.push_back(c);
    }
    return safe;
}

}  // namespace

WebForm::WebForm() : boundary_(MakeBoundary()) {}

void WebForm::AddField(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value), false, {}, {}});
}

void WebForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

void WebForm::AddBinaryData(std::string name, std::string contents, std::string fileName,
                            std::string mimeType) {
    if (fileName.empty()) fileName = "file.dat";
    if (mimeType.empty()) mimeType = "application/octet-stream";
    fields_.push_back(
        {std::move(name), std::move(contents), true, std::move(fileName), std::move(mimeType)});
}

// One binary field is enough to switch the whole form, text fields included, to multipart.
bool WebForm::multipart() const {
    for (const Field& field : fields_) {
        if (field.binary) return true;
    }
    return false;
}

std::string WebForm::Escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        // A plain char may be negative, which would break the index below. As unsigned, byte 0xC3
        // splits into 12 and 3 and gives "%c3".
        const auto c = static_cast<unsigned char>(raw);
        if (StaysPlain(c)) {
            escaped.push_back(raw);
            continue;
        }
        escaped.push_back('%');
        escaped.push_back(kHex[c >> 4]);
        escaped.push_back(kHex[c & 0x0F]);
    }
    return escaped;
}

std::string WebForm::data() const {
    std::string body;
    if (!multipart()) {
        for (const Field& field : fields_) {
            // Each field adds at least "=", so an empty body here means the first field.
            if (!body.empty()) body.push_back('&');
            body += Escape(field.name) + "=" + Escape(field.value);
        }
        return body;
    }
    for (const Field& field : fields_) {
        body += "--" + boundary_ + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + QuotedSafe(field.name) + "\"";
        if (field.binary) {
            body += "; filename=\"" + QuotedSafe(field.fileName) + "\"\r\n";
            body += "Content-Type: " + QuotedSafe(field.mimeType) + "\r\n\r\n";
        } else {
            body += "\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n\r\n";
        }
        // Part contents go in raw, without escaping; the boundary lines alone delimit them.
        body += field.value + "\r\n";
    }
    // The trailing "--" marks the end of the last part.
    body += "--" + boundary_ + "--\r\n";
    return body;
}

std::string WebForm::contentType() const {
    if (multipart()) return "multipart/form-data; boundary=" + boundary_;
    return "application/x-www-form-urlencoded";
}

}  // namespace engine
