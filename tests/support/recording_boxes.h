// Message boxes for widget tests: every box a window would show is recorded instead.
#pragma once

#include "ui_common/WindowCommon.h"

#include <QString>

#include <string>
#include <vector>

namespace zarventa::testing {

class RecordingBoxes : public MessageBoxes {
public:
  void ShowError(QWidget *, const QString &text) override { errors.push_back(text.toStdString()); }
  void ShowMessage(QWidget *, const QString &text) override {
    messages.push_back(text.toStdString());
  }
  std::vector<std::string> errors, messages;
};

} // namespace zarventa::testing
