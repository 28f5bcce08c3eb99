// The atomic file writer: the target ends up either as it was or as the new bytes, whole, and no
// temporary file is ever left beside it.
#include "../support/file_size_limit.h"
#include "../support/scratch_folder.h"
#include "atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Adds a folder listing and raw file writing to the scratch folder the tests use.
class AtomicFileTest : public ScratchFolder {
  protected:
    // Every name in the folder, sorted: a leftover temporary file shows up here.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        DIR* dir = opendir(folder_.c_str());
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                found.emplace_back(entry->d_name);
            }
        }
        closedir(dir);
        std::sort(found.begin(), found.end());
        return found;
    }
    void put(const std::string& name, const std::string& text) {
        // Binary mode writes the bytes unchanged, and the stream is a temporary, so the file is
        // closed and complete before the writer runs.
        std::ofstream(path(name), std::ios::binary) << text;
    }
};

TEST_F(AtomicFileTest, WritesWholeOrLeavesTheOldFile) {
    const std::string longText(64 * 1024, 'x');
    struct Case {
        const char* name;
        std::string target;             // relative to the folder
        bool folderThere;               // a folder stands at the target
        // The old file is written at the target's first path part, so for "plain/a.txt" a plain
        // file stands where the folder "plain" should be.
        std::optional<std::string> old; // the file already there (or where its folder should be)
        std::string text;
        rlim_t sizeLimit;   // 0: none
        const char* reason; // null: succeeds
        std::vector<std::string> namesAfter;
    };
    const Case cases[] = {
        {"new file", "a.txt", false, std::nullopt, "new\n", 0, nullptr, {"a.txt"}},
        {"replaces a file", "a.txt", false, "old", "new\n", 0, nullptr, {"a.txt"}},
        {"empty text", "a.txt", false, "old", "", 0, nullptr, {"a.txt"}},
        {"missing folder",
         "no/such/a.txt",
         false,
         std::nullopt,
         "new",
         0,
         "No such file or directory",
         {}},
        {"folder is a file", "plain/a.txt", false, "", "new", 0, "Not a directory", {"plain"}},
        {"target is a folder", "sub", true, std::nullopt, "new", 0, "Is a directory", {"sub"}},
        {"cut short by a size limit",
         "a.txt",
         false,
         "old",
         longText,
         4096,
         "File too large",
         {"a.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty();
        // "no/such/a.txt" gives "no", while "a.txt" has no '/', find returns npos and substr(0,
        // npos) keeps the whole name.
        const std::string oldName = c.target.substr(0, c.target.find('/'));
        if (c.folderThere) {
            ASSERT_EQ(mkdir(path(c.target).c_str(), 0755), 0);
        } else if (c.old) {
            put(oldName, *c.old);
        }
        std::string error;
        bool written = false;
        {
            // The limit lives only in this block, so it covers the write alone and is lifted
            // before the checks read any file.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit != 0) {
                limit.emplace(c.sizeLimit);
            }
            written = writeFileAtomically(path(c.target), c.text, error);
        }
        EXPECT_EQ(written, c.reason == nullptr) << error;
        if (c.reason == nullptr) {
            EXPECT_EQ(contents(c.target), c.text);
        } else {
            // rfind(prefix, 0) == 0 tests that the error starts with the path, ": cannot be
            // written (", the system's reason and ")"; more text may follow.
            EXPECT_EQ(error.rfind(path(c.target) + ": cannot be written (" + c.reason + ")", 0), 0u)
                << error;
            if (c.old) {
                EXPECT_EQ(contents(oldName), *c.old) << "the old file stays whole";
            }
        }
        // namesAfter is exactly what should remain, so any extra name is a file the writer left
        // behind.
        EXPECT_EQ(names(), c.namesAfter) << "no temporary file is left behind";
    }
}

// Another program may fill the temporary file by its path instead of calling write(); commit then
// puts those bytes in place.
TEST_F(AtomicFileTest, AnotherWriterFillsTheTemporaryFileByName) {
    put("clip", "old");
    {
        AtomicFile file(path("clip"));
        ASSERT_TRUE(file.isOpen()) << file.reason();
        std::ofstream(file.temporaryPath(), std::ios::binary) << "written by name";
        EXPECT_EQ(contents("clip"), "old") << "nothing shows before the commit";
        ASSERT_TRUE(file.commit()) << file.reason();
    }
    EXPECT_EQ(contents("clip"), "written by name");
    {
        // An uncommitted writer keeps its temporary beside the target while it lives (two names)
        // and removes it when destroyed, leaving only "clip" as it was.
        AtomicFile abandoned(path("clip"));
        ASSERT_TRUE(abandoned.write("never committed"));
        EXPECT_EQ(names().size(), 2u);
    }
    EXPECT_EQ(contents("clip"), "written by name");
    EXPECT_EQ(names(), std::vector<std::string>{"clip"});
}

// Writing through a link replaces the file it points to: the link stays a link, and the target
// keeps mode 0640 instead of taking a new file's mode.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndItsLinks) {
    put("private.txt", "old");
    ASSERT_EQ(chmod(path("private.txt").c_str(), 0640), 0);
    ASSERT_EQ(symlink("private.txt", path("link.txt").c_str()), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(path("link.txt"), "new", error)) << error;
    struct stat link {};
    ASSERT_EQ(lstat(path("link.txt").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link is not replaced by a file";
    struct stat target {};
    ASSERT_EQ(stat(path("private.txt").c_str(), &target), 0);
    EXPECT_EQ(target.st_mode & 07777, 0640u);
    EXPECT_EQ(contents("private.txt"), "new");

    // With umask 022 a new file comes out as 0666 with 022 cleared, which is 0644; the old mask is
    // put back at once.
    const mode_t mask = umask(022);
    ASSERT_TRUE(writeFileAtomically(path("fresh.txt"), "new", error)) << error;
    umask(mask);
    ASSERT_EQ(stat(path("fresh.txt").c_str(), &target), 0);
    EXPECT_EQ(target.st_mode & 07777, 0644u) << "a new file is made as a plain create would";
}

} // namespace
