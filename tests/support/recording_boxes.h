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
  bool Ask(QWidget *, const QString &text) override {
    questions.push_back(text.toStdString());
    if (whenShown)
      whenShown();
    return answer;
  }
  std::vector<std::string> errors, messages, questions;
  bool answer = false; // what every question is answered, No as a real box's default
  // Runs while a box would be up, to look at the window behind it.
  std::function<void()> whenShown;
};

} // namespace zarventa::testing
