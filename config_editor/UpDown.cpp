#include "config_editor/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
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
  associate_ = edit;
  ShowPosition();
}

void TUpDown::SetPosition(int position) {
  const int clamped = std::clamp(position, min_, max_);
  const bool changed = clamped != position_;
  position_ = clamped;
  ShowPosition();
  if (changed)
    emit PositionChanged(position_);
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

void TUpDown::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Up:
  case Qt::Key_Right:
    StepBy(1);
    break;
  case Qt::Key_Down:
  case Qt::Key_Left:
    StepBy(-1);
    break;
  default:
    QWidget::keyPressEvent(event);
  }
}

void TUpDown::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}
