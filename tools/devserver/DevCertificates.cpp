/*
 * Prepares the TLS files that the server loads when it is constructed: a lasting CA and a server
 * certificate issued from it on each call. Prepare reads or makes the CA first, signs with it, and
 * returns the paths once the files are in place.
 */
#include "DevCertificates.h"

#include "platform/crypto/CertificateIssuer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kestrune::devserver {
namespace {

namespace fs = std::filesystem;

constexpr int kCaDays = 3650;
// Needs to cover a single run, because each Prepare issues a new certificate.
constexpr int kServerDays = 30;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("certificates: " + what);
}

// Written beside the target and renamed over it when whole; keys are owner-only from the
// start.
void WriteFile(const fs::path& file, const std::string& text, bool secret) {
    const fs::path temporary = file.string() + ".new";
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, secret ? 0600 : 0644);
    if (fd < 0) Fail("cannot write " + temporary.string());
    std::size_t written = 0;
    // write may take only part of the text, so the loop goes on from the bytes already written.
    while (written < text.size()) {
        const ssize_t step = ::write(fd, text.data() + written, text.size() - written);
        if (step <= 0) {
            ::close(fd);
            Fail("cannot write " + temporary.string());
        }
        written += static_cast<std::size_t>(step);
    }
    // The data is flushed before the rename, so that a crash does not leave the final name on a
    // file whose content never reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) Fail("cannot write " + temporary.string());
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) Fail("cannot write " + file.string() + ": " + error.message());
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) Fail("cannot read " + file.string());
    return text.str();
}

}  // namespace

DevCertificates DevCertificates::Prepare(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("cannot make " + folder.string() + ": " + error.message());
    ::chmod(folder.c_str(), 0700);

    DevCertificates files;
    files._caFile = folder / "ca.pem";
    files._certFile = folder / "server.pem";
    files._keyFile = folder / "server.key";
    const fs::path caKeyFile = folder / "ca.key";

    const auto issuer = [&] {
        // Both files are needed to sign. If either is missing a new pair replaces them, and
        // clients must then load the new ca.pem.
        if (fs::exists(files._caFile) && fs::exists(caKeyFile))
            return crypto::CertificateIssuer::FromPem(ReadFile(files._caFile), ReadFile(caKeyFile));
        auto made = crypto::CertificateIssuer::Create("Kestrune Development CA", kCaDays);
        // The key goes first: if a first start breaks off between the two writes, ca.pem is
        // missing and the next start makes a new pair.
        WriteFile(caKeyFile, made.KeyPem(), true);
        WriteFile(files._caFile, made.CertificatePem(), false);
        return made;
    }();
    const auto server = issuer.IssueLoopbackServer(kServerDays);
    WriteFile(files._keyFile, server.keyPem, true);
    WriteFile(files._certFile, server.certificatePem, false);
    return files;
}

}  // namespace kestrune::devserver
