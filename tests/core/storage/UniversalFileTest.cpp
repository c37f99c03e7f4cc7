/*
 * Runs UniversalFile against real paths and checks what a call leaves on disk, what it logs and
 * whether OnDiskFull fires. The local Read and Write helpers prepare and inspect files, so
 * UniversalFile is not used to verify itself. Failures come from the system: missing folders,
 * /dev/full, a file size limit, or a folder where a file is expected. TakeLines returns only what
 * was logged since its previous call, so an expected line has to be taken before a later check
 * that the log is empty.
 */
#include "core/storage/UniversalFile.h"

#include "core/storage/StorageTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace vornhald::storage {
namespace {

using tests::Line;
using Type = engine::LogType;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
namespace fs = std::filesystem;

// A missing file and an empty one both give "", so comparing with "" does not prove that the file
// exists. Binary mode keeps the bytes as stored.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the content is on disk
// before the code under test opens the file. A missing parent folder is not created and goes
// unreported.
void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Taken from strerror instead of a literal, so expectations follow the platform's own wording.
std::string NoSuchFile() { return std::strerror(ENOENT); }

class UniversalFileTest : public tests::StorageTest {
protected:
    // Counts OnDiskFull for the length of the test.
    int diskFullCount = 0;
    // The callback captures this, so the subscription is declared after the counter and is
    // therefore destroyed before it.
    Subscription diskFull = UniversalFile::OnDiskFull().Subscribe([this] { ++diskFullCount; });
};

TEST_F(UniversalFileTest, SaveReplacesTheWholeFile) {
    const std::string path = PathOf("file.bin");
    // Bytes that text handling would spoil: 0x00 ends a C string and 0xFF never occurs in valid
    // UTF-8.
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x10};
    struct Case {
        const char* what;
        std::function<void()> save;
        std::string expected;
    };
    // The first expected string needs its explicit length of 3: it starts with a zero byte, and
    // without the length it would be empty.
    const Case cases[] = {
        {"bytes as they are", [&] { UniversalFile::Save(path, bytes); },
         std::string("\0\xFF\x10", 3)},
        {"no bytes truncate", [&] { UniversalFile::Save(path, std::vector<std::uint8_t>{}); }, ""},
        {"text as UTF-8 without BOM", [&] { UniversalFile::Save(path, "h\xC3\xA9"); }, "h\xC3\xA9"},
        {"no text truncates", [&] { UniversalFile::Save(path, std::string_view()); }, ""},
    };
    for (const auto& c : cases) {
        // Old content of 43 characters goes in before each case. The longest new content has 3
        // bytes, so a save that overwrites without truncating would leave 40 old bytes behind.
        Write(path, "a much longer content that was there before");
        c.save();
        EXPECT_EQ(Read(path), c.expected) << c.what;
    }
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(UniversalFileTest, LoadTextDropsAByteOrderMarkAndLoadBytesKeepsIt) {
    const std::string path = PathOf("text.txt");
    // The escape \xBF ends at the brace because a brace is no hex digit. Content starting with a
    // digit or a letter from a to f would be swallowed by the escape.
    Write(path, "\xEF\xBB\xBF{\"a\":1}");
    EXPECT_EQ(UniversalFile::LoadText(path), "{\"a\":1}");
    // 3 bytes of the mark plus the 7 of {"a":1}.
    EXPECT_EQ(UniversalFile::LoadBytes(path).size(), 10u);

    // An existing but empty file is a valid result for both loaders and logs nothing, unlike the
    // missing file in the next test.
    Write(path, "");
    EXPECT_EQ(UniversalFile::LoadText(path), "");
    EXPECT_TRUE(UniversalFile::LoadBytes(path).empty());
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(UniversalFileTest, AMissingFileReadsAsEmptyTextButRaisesForBytes) {
    const std::string path = PathOf("missing.txt");
    EXPECT_EQ(UniversalFile::LoadText(path), "");
    EXPECT_EQ(TakeLines(),
              (std::vector<Line>{
                  {Type::Warning, "error on LoadText in UniversalFile, path = " + path +
                                      " exeption = cannot open " + path + ": " + NoSuchFile()}}));

    // Caught by hand because the error code matters, not just the type. FAIL() returns from the
    // test and does not throw, so the handler cannot swallow it.
    try {
        (void)UniversalFile::LoadBytes(path);
        FAIL() << "no error raised";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT);
    }
    // Opening a directory for reading can succeed on Linux and fail only at the read, so a loader
    // that checks just the open would miss this.
    EXPECT_THROW((void)UniversalFile::LoadBytes(persistentPath().string()), std::system_error)
        << "a directory is no file";
}

// /dev/full fails every write with ENOSPC, as a full disk does.
TEST_F(UniversalFileTest, AFullDiskIsOneWarningAndOneNotification) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    UniversalFile::Save("/dev/full", std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(diskFullCount, 1);
    UniversalFile::Save("/dev/full", "text");
    EXPECT_EQ(diskFullCount, 2);

    // A full disk is a Warning without the HResult suffix, whereas the other write failures below
    // are Errors that carry it. Both overloads of Save have to produce the same line.
    const Line full{Type::Warning, "cannot write /dev/full: " + std::string(std::strerror(ENOSPC))};
    EXPECT_EQ(TakeLines(), (std::vector<Line>{full, full}));

    diskFull.Dispose();
    UniversalFile::Save("/dev/full", "text");
    EXPECT_EQ(diskFullCount, 2) << "unsubscribed";
}

TEST_F(UniversalFileTest, OtherWriteFailuresAreErrorsWithTheirCode) {
    // The parent folder is missing, and Save neither creates it nor raises. Where ENOENT is 2, the
    // expected line ends in "HResult=2".
    const std::string path = PathOf("no-such-folder/file.txt");
    UniversalFile::Save(path, "text");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(diskFullCount, 0);
    EXPECT_EQ(TakeLines(), (std::vector<Line>{{Type::Error, "Save ex message:cannot open " + path +
                                                                ": " + NoSuchFile() + " HResult=" +
                                                                std::to_string(ENOENT)}}));
}

// Writes beyond a few bytes fail with EFBIG for as long as it lives, as a full disk would
// half-way through a save (the limit binds root too, unlike a read-only folder).
class FileSizeLimit {
public:
    // The limit applies to the whole process, so keep the object's scope down to the one save
    // under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Ignoring it makes the write return EFBIG instead,
        // and this has to be in place before the limit drops.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit changes. The hard limit stays, since an unprivileged process could
        // not raise it again in the destructor.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would restore the limit at the end of its own life, while the first object still
    // counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undone in reverse order: the limit is lifted while the signal is still ignored, so no write
    // can meet the limit with the old handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// The names in the folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Lists one level only, in an order the standard leaves unspecified, hence the sort before
    // comparing.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(UniversalFileTest, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string path = PathOf("Library.txt");
    Write(path, "the library as it was");
    {
        // The new text has 15 bytes, so the save cannot get past the fourth. The inner block ends
        // the limit before the checks run.
        FileSizeLimit limit(4);
        UniversalFile::Save(path, "the new library");
    }
    EXPECT_EQ(Read(path), "the library as it was");
    EXPECT_EQ(NamesIn(persistentPath()), (std::vector<std::string>{"Library.txt"}));
    const std::vector<Line> lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Type::Error);
    // The message names the requested path, not that of a temporary file.
    EXPECT_EQ(lines[0].text, "Save ex message:cannot write " + path + ": " + std::strerror(EFBIG) +
                                 " HResult=" + std::to_string(EFBIG));

    // The same save succeeds once the limit is gone, so the failure left nothing behind that
    // blocks later ones.
    UniversalFile::Save(path, "the new library");
    EXPECT_EQ(Read(path), "the new library");
    EXPECT_EQ(NamesIn(persistentPath()), (std::vector<std::string>{"Library.txt"}));
}

TEST_F(UniversalFileTest, AFailedReplaceLeavesNoTemporaryFile) {
    // A folder cannot be replaced by a file: the content is written whole, then the rename fails.
    const std::string path = PathOf("Folder");
    fs::create_directories(path + "/inner");

    UniversalFile::Save(path, "content");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(NamesIn(persistentPath()), (std::vector<std::string>{"Folder"}));
    const std::vector<Line> lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Type::Error);
    // Only the start is compared, leaving the system's reason open. "cannot write" tells this
    // failure from one at opening.
    EXPECT_THAT(lines[0].text, HasSubstr("Save ex message:cannot write " + path));
}

TEST_F(UniversalFileTest, SaveLeavesFilesAndFoldersWithTemporaryLookingNamesAlone) {
    const std::string path = PathOf("Library.txt");
    Write(path + ".tmp", "an unrelated file");
    fs::create_directory(path + ".part");
    fs::create_directory(path + ".tmp.old");

    // The first save creates the file and the second replaces it. Neither may claim or clean up
    // the similarly named neighbours.
    for (const char* content : {"first", "second"}) {
        UniversalFile::Save(path, content);
        EXPECT_EQ(Read(path), content);
    }
    EXPECT_EQ(Read(path + ".tmp"), "an unrelated file");
    EXPECT_EQ(NamesIn(persistentPath()),
              (std::vector<std::string>{"Library.txt", "Library.txt.part", "Library.txt.tmp",
                                        "Library.txt.tmp.old"}));
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(UniversalFileTest, AStaleFolderNamedLikeATemporaryFileNeverBlocksSaves) {
    const std::string path = PathOf("Library.txt");
    Write(path, "the library as it was");
    // A save that relied on the fixed name Library.txt.tmp could not open it for writing while a
    // folder sits there, and would fail every time.
    fs::create_directory(path + ".tmp");

    UniversalFile::Save(path, "the new library");
    EXPECT_EQ(Read(path), "the new library");
    EXPECT_TRUE(fs::is_directory(path + ".tmp"));
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(UniversalFileTest, CreateDirectoryMakesTheParentsOrLogsWhy) {
    const std::string nested = PathOf("Library/a/b");
    UniversalFile::CreateDirectory(nested);
    UniversalFile::CreateDirectory(nested);
    EXPECT_TRUE(UniversalFile::IsDirectoryExists(nested));
    EXPECT_TRUE(TakeLines().empty()) << "an existing directory is no failure";

    const std::string file = PathOf("file.txt");
    Write(file, "x");
    // The parent is a regular file, so no folder can be made below it. The pattern leaves the
    // reason open but demands a nonzero code.
    UniversalFile::CreateDirectory(file + "/sub");
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Type::Error);
    EXPECT_THAT(lines[0].text, MatchesRegex("CreateDirectory ex message:.+ HResult=[1-9][0-9]*"));
    EXPECT_THAT(lines[0].text, HasSubstr(file));
    EXPECT_EQ(diskFullCount, 0);
}

TEST_F(UniversalFileTest, DeleteDirectoryTakesTheContentOnlyWhenRecursive) {
    const std::string folder = PathOf("BundleCache");
    fs::create_directories(folder + "/inner");
    Write(folder + "/inner/__data", "x");

    UniversalFile::DeleteDirectory(folder, false);
    EXPECT_TRUE(UniversalFile::IsDirectoryExists(folder));
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Type::Error);
    EXPECT_EQ(lines[0].text, "DeleteDirectory message:cannot delete directory " + folder + ": " +
                                 std::strerror(ENOTEMPTY));

    UniversalFile::DeleteDirectory(folder, true);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(TakeLines().empty());

    // Both modes have to report a folder that is already gone. The recursive one is easy to miss,
    // because std::filesystem::remove_all treats a missing path as success.
    for (bool recursive : {false, true}) {
        UniversalFile::DeleteDirectory(folder, recursive);
        EXPECT_EQ(
            TakeLines(),
            (std::vector<Line>{{Type::Error, "DeleteDirectory message:cannot delete directory " +
                                                 folder + ": " + NoSuchFile()}}))
            << "recursive " << recursive;
    }
}

TEST_F(UniversalFileTest, DeleteRaisesOnlyForWhatItCannotDelete) {
    const std::string file = PathOf("cached.png");
    Write(file, "x");
    UniversalFile::Delete(file);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NO_THROW(UniversalFile::Delete(file)) << "already gone";
    // The only file this test made is deleted by now, and std::filesystem::remove accepts empty
    // directories, so Delete has to refuse a directory by itself.
    EXPECT_THROW(UniversalFile::Delete(persistentPath().string()), std::system_error);
}

TEST_F(UniversalFileTest, ExistsTellsFilesFromDirectories) {
    const std::string file = PathOf("file.txt");
    Write(file, "x");
    struct Case {
        std::string path;
        bool file;
        bool directory;
    };
    // The two queries are not opposites: for a missing path both are false.
    const Case cases[] = {
        {file, true, false},
        {persistentPath().string(), false, true},
        {PathOf("missing"), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UniversalFile::Exists(c.path), c.file) << c.path;
        EXPECT_EQ(UniversalFile::IsDirectoryExists(c.path), c.directory) << c.path;
    }
}

}  // namespace
}  // namespace vornhald::storage
