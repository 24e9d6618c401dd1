/*
 * Exercises named-file folders against a real disk, with a fresh temporary folder for each test.
 * The storage root lies two levels below that folder and is not there at first, so its creation is
 * tested along with reading, replacing, listing and removing. Refusals are expected as FileError,
 * and the tests then look at what is left on the disk.
 */
#include "platform/files/DefaultFolders.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/TemporaryFolder.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace q3 {
namespace {

using namespace testing;
using namespace std::string_literals;

struct Folders : Test {
    DiskFileSystem disk;
    TemporaryFolder temporary;
    // Declared last, since members are initialised in order of declaration and this one uses the
    // other two.
    StorageFolder storage{disk, temporary.path() + "/not/made yet"};
};

TEST_F(Folders, StorageIsMadeByTheFirstWriteAndHoldsOnlyWhatWasWritten) {
    EXPECT_THAT(storage.list(), IsEmpty());
    storage.remove("b");
    EXPECT_FALSE(storage.exists());

    storage.replace("b", bytesOf("the longer one"));
    storage.replace("a", {});
    storage.replace("b", bytesOf("new"));
    disk.createFolder(storage.root() + "/folder");
    EXPECT_THAT(storage.list(), ElementsAre("a", "b"));
    EXPECT_EQ(storage.read("b", 3), bytesOf("new"));
    // The second argument is the most bytes the caller accepts: the three of "new" pass with 3 and
    // throw with 2.
    EXPECT_THROW((void)storage.read("b", 2), FileError);

    storage.remove("b");
    EXPECT_FALSE(storage.contains("b"));
    EXPECT_THAT([&] { (void)storage.read("b"); },
                ThrowsMessage<FileError>(HasSubstr("made yet/b: No such file")));
}

TEST_F(Folders, NoNameLeadsOutside) {
    storage.replace("inside", {});
    // A sibling of the storage root, so "../outside" and "x/../../outside" would both reach it if
    // they were followed.
    const std::string outside = temporary.path() + "/not/outside";
    disk.write(outside, bytesOf("kept"));
    for (const std::string& name :
         {"../outside"s, "x/../../outside"s, ".."s, "."s, ""s, outside, "..\\outside"s, "inside\0x"s}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)storage.contains(name), FileError);
        EXPECT_THROW((void)storage.read(name), FileError);
        EXPECT_THROW(storage.replace(name, {}), FileError);
        EXPECT_THROW(storage.remove(name), FileError);
    }
    EXPECT_EQ(DataFolder(disk, temporary.path()).read("not/outside"), bytesOf("kept"));
}

TEST_F(Folders, WhatIsNoPlainFileIsRefusedWithoutHanging) {
    // Opening a pipe for reading normally blocks until a writer appears, and here none ever does.
    ASSERT_EQ(::mkfifo((temporary.path() + "/pipe").c_str(), 0600), 0);
    disk.createFolder(temporary.path() + "/folder");
    const DataFolder data(disk, temporary.path());
    EXPECT_THROW((void)data.read("pipe"), FileError);
    EXPECT_THROW((void)data.read("folder"), FileError);
}

TEST_F(Folders, AWriteThatRunsOutOfRoomIsToldAndKeepsTheOldFile) {
    storage.replace("save", bytesOf("old"));
    rlimit usual{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &usual), 0);
    const rlimit tight{100, usual.rlim_max};
    // Past the file size limit the system sends SIGXFSZ, which by default ends the process;
    // ignored, it lets the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(storage.replace("save", Bytes(1000)), FileError);
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(storage.list(), ElementsAre("save"));
    EXPECT_EQ(storage.read("save"), bytesOf("old"));
}

TEST_F(Folders, AMissingDataFolderIsNamedWithTheRemedy) {
    EXPECT_THAT([&] { (void)openDataFolder(disk, storage.root()); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(storage.root()), HasSubstr("--data"))));
}

} // namespace
} // namespace q3
