// TRightEdit: a one-line edit field whose text stands flush right, as numbers do.
// Everything else is the standard QLineEdit: no key filtering, no length limit.
#pragma once

#include <QLineEdit>

namespace zarventa {

class TRightEdit : public QLineEdit {
  Q_OBJECT

public:
  explicit TRightEdit(QWidget *parent = nullptr);
  explicit TRightEdit(const QString &text, QWidget *parent = nullptr);
};

} // namespace zarventa
