// The last item of the login-run benchmark: writes the moment it was started (the steady
// clock, in nanoseconds) to the FIFO named by its argument, for the benchmark to read.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  if (argc < 2)
    return 2;
  const int fd = ::open(argv[1], O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return 1;
  char line[32];
  const int n = std::snprintf(line, sizeof line, "%lld\n",
                              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  const bool written = n > 0 && ::write(fd, line, static_cast<std::size_t>(n)) == n;
  ::close(fd);
  return written ? 0 : 1;
}
