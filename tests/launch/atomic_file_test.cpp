// The file system side of the configuration file: reads that never block or flood, the
// path a save writes to, and the replace that keeps the old file's attributes and never
// leaves a torn file or a temporary behind.
#include "launch/atomic_file.h"

#include "file_size_limit.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zarventa {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::ReadFile;
using testing::TempTree;

struct ReadCase {
  const char *name;
  std::function<std::string(const TempTree &)> prepare; // gives the path to read
  ReadStatus status;
  std::string reason;
};

void PrintTo(const ReadCase &c, std::ostream *os) {
  *os << c.name;
}

class RegularFileRead : public ::testing::TestWithParam<ReadCase> {};

// Nothing but a regular file is opened, so nothing here can block or read without end.
TEST_P(RegularFileRead, GivesTheStatusAndItsReason) {
  const TempTree tree;
  const std::string path = GetParam().prepare(tree);
  const FileContents contents = ReadRegularFile(path, 1 << 20);
  EXPECT_EQ(contents.status, GetParam().status);
  EXPECT_EQ(ReadFailureReason(contents), GetParam().reason);
  const bool ok = GetParam().status == ReadStatus::Ok;
  EXPECT_EQ(contents.bytes, ok ? ReadFile(path) : "");
  // The head of a regular file can be read whatever its size.
  const bool regular = ok || GetParam().status == ReadStatus::TooLarge;
  EXPECT_EQ(ReadRegularFileHead(path, 4).has_value(), regular);
  const int fd = OpenRegularFile(path);
  EXPECT_EQ(fd >= 0, regular);
  if (fd >= 0)
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegularFileRead,
    ::testing::Values(
        ReadCase{"Regular", [](const TempTree &tree) { return tree.Write("a.ini", "[S]\nk=1\n"); },
                 ReadStatus::Ok, ""},
        ReadCase{"Empty", [](const TempTree &tree) { return tree.Write("a.ini", ""); },
                 ReadStatus::Ok, ""},
        ReadCase{"ExactlyTheLimit",
                 [](const TempTree &tree) {
                   std::string path = tree.Write("a.ini", "[S]\n");
                   fs::resize_file(path, 1 << 20);
                   return path;
                 },
                 ReadStatus::Ok, ""},
        // Sparse: no disk, and nothing of it may be read into memory.
        ReadCase{"OneByteBeyondTheLimit",
                 [](const TempTree &tree) {
                   std::string path = tree.Write("a.ini", "[S]\n");
                   fs::resize_file(path, (1 << 20) + 1);
                   return path;
                 },
                 ReadStatus::TooLarge, "too large"},
        ReadCase{"Missing", [](const TempTree &tree) { return tree / "none.ini"; },
                 ReadStatus::Missing, ""},
        ReadCase{"Fifo", [](const TempTree &tree) { return tree.Fifo("a.ini"); },
                 ReadStatus::NotRegular, "not a regular file"},
        ReadCase{"Folder", [](const TempTree &tree) { return tree.Folder("a.ini"); },
                 ReadStatus::NotRegular, "not a regular file"},
        ReadCase{"LinkToADevice", [](const TempTree &tree) { return tree.EndlessLink("a.ini"); },
                 ReadStatus::NotRegular, "not a regular file"},
        ReadCase{"PathThroughAFile",
                 [](const TempTree &tree) { return tree.Write("file", "x") + "/a.ini"; },
                 ReadStatus::Failed, "Not a directory"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(RegularFileRead, UnreadableFileFailsWithItsReason) {
  const TempTree tree;
  const std::string path = tree.Write("a.ini", "[S]\n");
  fs::permissions(tree.Root(), fs::perms::all);
  fs::permissions(path, fs::perms::none);
  EXPECT_TRUE(testing::AsUnprivilegedUser([&] {
    const FileContents contents = ReadRegularFile(path, 1 << 20);
    return contents.status == ReadStatus::Failed &&
           ReadFailureReason(contents) == "Permission denied" && MayReplace(path).error == EACCES;
  }));
}

TEST(RegularFileRead, HeadIsTheFirstBytes) {
  const TempTree tree;
  const std::string path = tree.Write("a.ini", "[Section]\n");
  EXPECT_EQ(ReadRegularFileHead(path, 4), "[Sec");
  EXPECT_EQ(ReadRegularFileHead(path, 100), "[Section]\n");
}

TEST(FinalTarget, FollowsLinksToTheFileASaveReplaces) {
  const TempTree tree;
  tree.Write("real/a.ini", "x");
  fs::create_directory(tree / "app");
  const struct {
    const char *link;
    std::string to;
    std::string target;
  } cases[] = {
      {"app/relative", "../real/a.ini", tree / "app/../real/a.ini"},
      {"app/absolute", tree / "real/a.ini", tree / "real/a.ini"},
      {"app/chain", "relative", tree / "app/../real/a.ini"},
      {"app/dangling", tree / "real/new.ini", tree / "real/new.ini"},
  };
  for (const auto &c : cases) {
    fs::create_symlink(c.to, tree / c.link);
    EXPECT_EQ(FinalTarget(tree / c.link), c.target) << c.link;
  }
  EXPECT_EQ(FinalTarget(tree / "real/a.ini"), tree / "real/a.ini");
  // A loop ends after a bounded number of hops, at one of its links.
  fs::create_symlink("loop2", tree / "app/loop1");
  fs::create_symlink("loop1", tree / "app/loop2");
  EXPECT_TRUE(FinalTarget(tree / "app/loop1").ends_with("loop1"));
}

// Replaces target with bytes as a save does, the old file's status taken first.
WriteResult Replace(const std::string &target, std::string_view bytes) {
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  return ReplaceFile(target, bytes, exists ? &old : nullptr);
}

TEST(ReplaceFile, KeepsTheModeOfTheOldFileAndGivesANewOneTheUmask) {
  const TempTree tree;
  const std::string old = tree.Write("old.ini", "old");
  fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const mode_t umask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
    const std::string fresh = tree / ("new-" + std::to_string(umask) + ".ini");
    const mode_t saved = ::umask(umask);
    const bool ok = Replace(old, "new") && Replace(fresh, "new");
    ::umask(saved);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ReadFile(old), "new");
    EXPECT_EQ(fs::status(old).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Not the temporary's 0600.
    EXPECT_EQ(static_cast<mode_t>(fs::status(fresh).permissions()), 0666 & ~umask) << umask;
  }
}

TEST(ReplaceFile, KeepsExtendedAttributesAccessListAndOwner) {
  const TempTree tree;
  const std::string path = tree.Write("a.ini", "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(::setxattr(path.c_str(), "user.zarventa.note", "kept", 4, 0), 0);
  // user::rw- user:1234:rw- group::r-- mask::rw- other::---, as the kernel stores it.
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  const Entry entries[] = {
      {0x01, 6, ~0u}, {0x02, 6, 1234}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
  std::string acl(4, '\0');
  acl[0] = 2;
  for (const Entry &e : entries)
    acl.append(reinterpret_cast<const char *>(&e), sizeof e);
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no access lists on this file system";
  // Only a privileged process can give a file back to another owner.
  const bool privileged = ::geteuid() == 0;
  if (privileged) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  const auto modeBefore = fs::status(path).permissions();

  ASSERT_TRUE(Replace(path, "new"));
  char note[16] = {};
  EXPECT_EQ(::getxattr(path.c_str(), "user.zarventa.note", note, sizeof note), 4);
  EXPECT_EQ(std::string(note), "kept");
  std::string after(acl.size() + 64, '\0');
  const ssize_t size =
      ::getxattr(path.c_str(), "system.posix_acl_access", after.data(), after.size());
  ASSERT_GT(size, 0) << "the access list was dropped, and the mask became the group's bits";
  after.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(after, acl);
  EXPECT_EQ(fs::status(path).permissions(), modeBefore);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, privileged ? 65534u : ::geteuid());
}

TEST(ReplaceFile, RemovesOnlyTheTemporariesOfDeadSaves) {
  const TempTree tree;
  const std::string path = tree.Write("Zarventa.ini", "old");
  for (const char *name : {".Zarventa.ini.save-AbCd1234", ".Zarventa.ini.save-zzzzzzzz"})
    tree.Write(name, "partial");
  const std::vector<std::string> others = {".Zarventa.ini.save-short", ".Other.ini.save-AbCd1234",
                                           "Zarventa.ini.save-AbCd1234",
                                           ".Zarventa.ini.save-Ab-d1234"};
  for (const auto &name : others)
    tree.Write(name, "not ours");
  // A save still writing holds a lock on its temporary.
  const std::string live = tree.Write(".Zarventa.ini.save-Live0000", "in progress");
  const int liveFd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(liveFd, 0);
  ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

  const bool ok = static_cast<bool>(Replace(path, "new"));
  ::close(liveFd);
  ASSERT_TRUE(ok);
  std::vector<std::string> expected = others;
  expected.push_back(".Zarventa.ini.save-Live0000");
  expected.push_back("Zarventa.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(tree.Root()), expected);
}

// The disk fills up in the middle of the write (the file size limit makes write() fail),
// or the folder takes no new file: the old file stays whole, no temporary is left, and
// the failed step's own reason comes back, not one the cleanup left behind.
TEST(ReplaceFile, FailureLeavesTheOldFileAndNoTemporaryAndSaysWhy) {
  const TempTree tree;
  const std::string path = tree.Write("Zarventa.ini", "[Config]\nWait=9\n");
  const std::string big(64 << 10, 'x');
  const WriteResult replaced = [&] {
    const testing::ScopedFileSizeLimit small(4096);
    return Replace(path, big);
  }();
  EXPECT_EQ(replaced.error, EFBIG);
  EXPECT_EQ(ReadFile(path), "[Config]\nWait=9\n");
  EXPECT_EQ(FolderEntries(tree.Root()), std::vector<std::string>{"Zarventa.ini"});
  EXPECT_EQ(Replace(tree / "gone/Zarventa.ini", "x").error, ENOENT);
  EXPECT_FALSE(Replace("/proc/Zarventa.ini", "x"));
  fs::permissions(tree.Root(), fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(
      testing::AsUnprivilegedUser([&] { return Replace(tree / "new.ini", "x").error == EACCES; }));
  fs::permissions(tree.Root(), fs::perms::owner_all);
}

} // namespace
} // namespace zarventa
