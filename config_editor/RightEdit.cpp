#include "config_editor/RightEdit.h"

#include <limits>

namespace zarventa {

namespace {

void MakeRightAligned(QLineEdit &edit) {
  edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // QLineEdit would cut text at 32767 characters; the field takes whatever it is given.
  edit.setMaxLength(std::numeric_limits<int>::max());
}

} // namespace

TRightEdit::TRightEdit(QWidget *parent) : QLineEdit(parent) {
  MakeRightAligned(*this);
}

TRightEdit::TRightEdit(const QString &text, QWidget *parent) : QLineEdit(parent) {
  MakeRightAligned(*this);
  setText(text);
}

} // namespace zarventa
