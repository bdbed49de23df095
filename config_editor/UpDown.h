// A small up-down spinner bound to an edit field: two arrow buttons that step a
// position within a range and write it, as decimal text, into the field beside them.
// The arrow keys step it, on the spinner and in its field alike.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
  Q_OBJECT

public:
  explicit TUpDown(QWidget *parent = nullptr);

  // The position is kept as a 16-bit signed value, so the range is clipped to that.
  void SetRange(int min, int max);
  void SetIncrement(int increment) { increment_ = increment; }

  // The field that shows the position; it is rewritten on every change, and its Up,
  // Down, Page Up and Page Down keys step the spinner.
  void SetAssociate(QLineEdit *edit);

  // Clamped to the range; no wrap-around.
  void SetPosition(int position);
  int Position() const { return position_; }

  // One click of an arrow: steps up (positive) or down (negative) by the increment.
  void StepBy(int steps);
  // Page Up and Page Down move this many steps at once, as in Qt's own spin boxes.
  static constexpr int PageSteps = 10;

  QToolButton *UpButton() const { return up_; }
  QToolButton *DownButton() const { return down_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void ShowPosition();
  // The steps a key stands for; 0 for a key that steps nothing.
  static int StepsOfKey(int key, bool sideways);

  QToolButton *up_;
  QToolButton *down_;
  QLineEdit *associate_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int position_ = 0;
};
