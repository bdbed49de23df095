// Opening a file only when it is a regular file: a FIFO would block the opener for ever,
// and a device such as /dev/zero would be read without end. Everything the launch step,
// the desktop index and the icon lookup read goes through here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zarventa {

// A read-only descriptor (close-on-exec) of `path`, or -1 when it cannot be opened or,
// once opened without blocking, is not a regular file. The caller closes it.
int OpenRegularFile(const std::string &path);

// The whole file when it is a regular file of at most `limit` bytes; nothing otherwise.
std::optional<std::string> ReadRegularFile(const std::string &path, std::size_t limit);

// The first `limit` bytes (fewer when the file is shorter) of a regular file.
std::optional<std::string> ReadRegularFileHead(const std::string &path, std::size_t limit);

} // namespace zarventa
