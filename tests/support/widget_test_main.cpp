// main() of every widget test: a QApplication on the offscreen platform unless the
// caller chose one, so that listing and running the tests works without a display, and in
// a locale that names no language, so that the windows show the texts they are written in
// whatever the developer's desktop speaks (a test of another language installs it).
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  // Runs write the launch log: into a folder of the tests' own, never the developer's.
  const QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
