// Opening a file only when it is a regular file: a FIFO would block the opener for ever,
// and a device such as /dev/zero would be read without end. The launch step's sniffing and the
// icon lookup open through here; whole files are read with the core's ReadRegularFile.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zarventa {

// A read-only descriptor (close-on-exec) of `path`, or -1 when it cannot be opened or,
// once opened without blocking, is not a regular file. The caller closes it.
int OpenRegularFile(const std::string &path);

// The first `limit` bytes (fewer when the file is shorter) of a regular file.
std::optional<std::string> ReadRegularFileHead(const std::string &path, std::size_t limit);

} // namespace zarventa
