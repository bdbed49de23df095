// Message boxes for widget tests: every box a window would show is recorded instead.
#pragma once

#include "ui_common/WindowCommon.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace zarventa::testing {

class RecordingBoxes : public MessageBoxes {
public:
  void ShowError(QWidget *, const QString &text) override {
    errors.push_back(text.toStdString());
    if (whenShown)
      whenShown();
  }
  void ShowMessage(QWidget *, const QString &text) override {
    messages.push_back(text.toStdString());
    if (whenShown)
      whenShown();
  }
  std::vector<std::string> errors, messages;
  // Runs while a box would be up, to look at the window behind it.
  std::function<void()> whenShown;
};

} // namespace zarventa::testing
