// An XdgIndex for window tests that knows no installed program: every XDG folder points
// into an empty temporary tree (the MIME database stays the system's), so a test never
// depends on this machine's desktop entries.
#pragma once

#include "platform/xdg_index.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zarventa::testing {

// Built once per test program, after the XDG variables point at `Root()`.
class FixtureIndex {
public:
  static const XdgIndex &Get() { return Instance().index_; }
  // The tree's folder; desktop entries written under Root()/data/applications before the
  // first Get() become installed entries.
  static std::string Root() { return Instance().root_; }

private:
  FixtureIndex() : root_(Prepare()), index_() {}
  static FixtureIndex &Instance() {
    static FixtureIndex fixture;
    return fixture;
  }
  static std::string Prepare() {
    static QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::error_code ec;
    for (const char *folder : {"/config", "/etc-xdg", "/data/applications", "/sys"})
      std::filesystem::create_directories(root + folder, ec);
    std::filesystem::create_directory_symlink("/usr/share/mime", root + "/sys/mime", ec);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/etc-xdg").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root + "/sys").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    return root;
  }

  std::string root_;
  XdgIndex index_;
};

} // namespace zarventa::testing
