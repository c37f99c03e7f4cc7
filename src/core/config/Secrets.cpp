/*
 * Parses a JSON file of named texts into a map and keeps one such set for the process. Instance()
 * returns the set already loaded, or on first use loads the file that the environment names;
 * lookups then search the map. Load() and Unload() destroy the set held before, so a reference
 * obtained from Instance() or Get() must not be kept across them.
 */
#include "core/config/Secrets.h"

#include "platform/json/Value.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace vornhald::config {
namespace {

std::unique_ptr<Secrets>& Loaded() {
    static std::unique_ptr<Secrets> secrets;
    return secrets;
}

std::string Quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

}  // namespace

Secrets Secrets::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file that opens passes this check and reaches the parser as empty text.
    if (!in || in.bad()) throw std::runtime_error("cannot read the secrets file " + Quoted(file));
    // The parser's own message quotes the text around a fault, which may be a secret.
    json::Value document;
    try {
        document = json::Parse(text.str());
    } catch (const std::exception&) {
        throw std::runtime_error("the secrets file " + Quoted(file) + " is not valid JSON");
    }
    if (!document.is_object()) {
        throw std::runtime_error("the secrets file " + Quoted(file) + " is not a JSON object");
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [name, value] : document.items()) {
        if (!value.is_string()) {
            throw std::runtime_error("the secret '" + name + "' in " + Quoted(file) +
                                     " is not a text");
        }
        values.emplace(name, value.get<std::string>());
    }
    return Secrets(file, std::move(values));
}

void Secrets::Load(const std::filesystem::path& file) {
    // Read() finishes before the slot changes, so a file that fails to load leaves the earlier
    // secrets in place.
    Loaded() = std::make_unique<Secrets>(Read(file));
}

const Secrets& Secrets::Instance() {
    // This refers to the slot itself, not to its content, so the object that Load() stores below
    // is visible through it at the final return.
    auto& loaded = Loaded();
    if (loaded) return *loaded;
    const char* file = std::getenv(ENVIRONMENT_VARIABLE);
    // A variable set to the empty text counts as unset.
    if (file == nullptr || *file == '\0') {
        throw std::runtime_error(
            "no secrets file: pass --secrets FILE or set the environment variable " +
            std::string(ENVIRONMENT_VARIABLE));
    }
    Load(file);
    return *loaded;
}

void Secrets::Unload() { Loaded().reset(); }

bool Secrets::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

const std::string& Secrets::Get(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    const auto found = values_.find(name);
    if (found == values_.end()) {
        throw std::runtime_error("the secret '" + std::string(name) +
                                 "' is missing from the secrets file " + Quoted(source_));
    }
    return found->second;
}

}  // namespace vornhald::config
