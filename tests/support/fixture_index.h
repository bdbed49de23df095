// An XdgIndex for window tests that knows no installed program: every XDG folder points
// into an empty temporary tree (the MIME database stays the system's), so a test never
// depends on this machine's desktop entries.
#pragma once

#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "temp_tree.h"

#include <string>

namespace zarventa::testing {

// Built once per test program, after the XDG variables point at `Root()`.
class FixtureIndex {
public:
  static const XdgIndex &Get() { return Instance().index_; }
  // The tree's folder; desktop entries written under Root()/data/applications before the
  // first Get() become installed entries.
  static std::string Root() { return Instance().tree_.Root(); }

private:
  FixtureIndex() = default;
  static FixtureIndex &Instance() {
    static FixtureIndex fixture;
    return fixture;
  }

  TempTree tree_;
  ScopedXdgTree xdg_{tree_.Root()};
  XdgIndex index_;
};

} // namespace zarventa::testing
