// GoogleTest main for tests that need a QApplication. They never need a real display:
// the offscreen platform is the default, so that listing the tests works anywhere too.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
