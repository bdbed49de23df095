#include "config_editor/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <limits>

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  // The spinner takes the keyboard itself; its arrows are only for the mouse.
  setFocusPolicy(Qt::StrongFocus);
  for (QToolButton *button : {up_, down_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRaise(false);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // A screen reader finds the arrows too; they say what they do.
  up_->setAccessibleName(tr("増やす"));
  down_->setAccessibleName(tr("減らす"));
  connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void TUpDown::SetRange(int min, int max) {
  constexpr int lo = std::numeric_limits<std::int16_t>::min();
  constexpr int hi = std::numeric_limits<std::int16_t>::max();
  min_ = std::clamp(min, lo, hi);
  max_ = std::clamp(max, min_, hi);
  SetPosition(position_);
}

void TUpDown::SetAssociate(QLineEdit *edit) {
  if (associate_ != nullptr)
    associate_->removeEventFilter(this);
  associate_ = edit;
  if (associate_ != nullptr)
    associate_->installEventFilter(this);
  ShowPosition();
}

void TUpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  ShowPosition();
}

void TUpDown::StepBy(int steps) {
  // Widened so that a step past the 16-bit range clamps instead of overflowing.
  const long long target = static_cast<long long>(position_) +
                           static_cast<long long>(steps) * static_cast<long long>(increment_);
  SetPosition(static_cast<int>(std::clamp<long long>(target, min_, max_)));
}

void TUpDown::ShowPosition() {
  if (associate_ != nullptr)
    associate_->setText(QString::number(position_));
}

int TUpDown::StepsOfKey(int key, bool sideways) {
  switch (key) {
  case Qt::Key_Up:
    return 1;
  case Qt::Key_Down:
    return -1;
  case Qt::Key_PageUp:
    return PageSteps;
  case Qt::Key_PageDown:
    return -PageSteps;
  case Qt::Key_Right:
    return sideways ? 1 : 0;
  case Qt::Key_Left:
    return sideways ? -1 : 0;
  default:
    return 0;
  }
}

void TUpDown::keyPressEvent(QKeyEvent *event) {
  if (const int steps = StepsOfKey(event->key(), true); steps != 0)
    StepBy(steps);
  else
    QWidget::keyPressEvent(event);
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event) {
  // Left and Right stay the field's own: they move its cursor.
  if (watched == associate_ && event->type() == QEvent::KeyPress) {
    if (const int steps = StepsOfKey(static_cast<QKeyEvent *>(event)->key(), false); steps != 0) {
      StepBy(steps);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  update();
}

void TUpDown::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  update();
}

void TUpDown::paintEvent(QPaintEvent *) {
  // The arrows stand one pixel inside the edge, so this frame shows. It is drawn in the
  // highlight colour whenever the spinner has the focus, as a focused field's frame is;
  // the style's focus rectangle would show only after a Tab.
  if (!hasFocus())
    return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Highlight));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TUpDown::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  const int upper = inner.height() / 2;
  up_->setGeometry(inner.left(), inner.top(), inner.width(), upper);
  down_->setGeometry(inner.left(), inner.top() + upper, inner.width(), inner.height() - upper);
}
