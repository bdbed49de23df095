// The file system side of the configuration file: reading it whole without ever blocking,
// and replacing it in one step so that a failed save leaves the old file as it was.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarventa {

// A read-only descriptor (close-on-exec) of `path`, or -1 when it cannot be opened or is
// not a regular file. A FIFO would block its opener for ever and a device may act on being
// opened, so neither is opened at all. The caller closes it.
int OpenRegularFile(const std::string &path);

// The first `limit` bytes (fewer when the file is shorter) of a regular file.
std::optional<std::string> ReadRegularFileHead(const std::string &path, std::size_t limit);

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct FileContents {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
  int error = 0;       // errno of a failed open or read
  struct stat info {}; // the opened file, with Ok
};

// Reads a regular file whole. Anything else (a FIFO, a device, a folder) is NotRegular and
// is never read from, so nothing can block or flood the reader; a file of more than
// maxSize bytes is TooLarge and not read at all.
FileContents ReadRegularFile(const std::string &path, std::uint64_t maxSize);

// Why a read gave no contents, for a message ("Permission denied", ...).
std::string ReadFailureReason(const FileContents &contents);

// The file a save replaces: a symbolic link is followed to its target, so that the link
// itself stays.
std::string FinalTarget(const std::string &path);

// What a write step did: nothing to report, or the errno of the step that failed, taken
// before any cleanup could overwrite it, so that a message can say why.
struct [[nodiscard]] WriteResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Refused (EACCES, EROFS, ...) for an existing file that this process may not write:
// replacing it through its folder would override the owner's choice.
WriteResult MayReplace(const std::string &target);

// Writes bytes to a temporary file beside target, carries over the old file's mode, owner
// (where allowed), extended attributes and access control list, flushes it and renames it
// over target. Temporaries left by a save that died are removed first. On failure the
// temporary is removed and target is untouched. old is the file being replaced, or null
// for a new one.
WriteResult ReplaceFile(const std::string &target, std::string_view bytes, const struct stat *old);

// Every temporary of ours is named ".<file name>.save-" followed by this many letters.
inline constexpr std::string_view kTemporaryInfix = ".save-";
inline constexpr std::size_t kTemporarySuffixLength = 8;

} // namespace zarventa
