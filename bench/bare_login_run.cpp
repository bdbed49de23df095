// The floor of the login-run benchmark: a bare process doing the run's spawns and pauses
// and nothing else. Usage: bare_login_run WAIT_MS PAUSE_MS PLAN; each line of PLAN is one
// item, its words separated by tabs: a program and its arguments, spawned and followed
// by the pause, or "missing" and a path, which is looked at and followed by the pause, as
// a run pauses after a launch that failed.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

void Pause(long milliseconds) {
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000};
  while (::nanosleep(&pause, &pause) != 0) {
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4)
    return 2;
  // The programs end on their own; nothing here waits for them.
  ::signal(SIGCHLD, SIG_IGN);
  const long wait = std::atol(argv[1]), pause = std::atol(argv[2]);
  std::ifstream plan(argv[3]);
  Pause(wait);
  for (std::string line; std::getline(plan, line);) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; std::getline(in, word, '\t');)
      words.push_back(word);
    if (words.size() == 2 && words[0] == "missing") {
      struct stat st {};
      ::stat(words[1].c_str(), &st);
      Pause(pause);
      continue;
    }
    std::vector<char *> args;
    args.reserve(words.size() + 1);
    for (std::string &word : words)
      args.push_back(word.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    ::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    Pause(pause);
  }
  return 0;
}
