// The small dialog for what an item may ask beyond its line: a delay of its own, the
// weekdays it runs on, a wait for the network, no second copy of a running program, and
// the condition of a login item taken over.
#pragma once

#include "launch/item_options.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QSpinBox;

class TItemOptionsDialog : public QDialog {
  Q_OBJECT
public:
  TItemOptionsDialog(const zarventa::ItemOptions &options, QWidget *parent = nullptr);

  // What the dialog shows, with the item's options this version does not know kept.
  zarventa::ItemOptions Options() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void DaysChanged();

  // Found by their object names, as every control of ours.
  QSpinBox *SpnDelay;
  std::array<QCheckBox *, 7> ChkDays{}; // Monday first; named ChkDay1 to ChkDay7
  QSpinBox *SpnNetworkWait;
  QCheckBox *ChkSkipRunning;
  QLineEdit *EdtCondition;
  QDialogButtonBox *Buttons = nullptr;

  zarventa::ItemOptions FOptions;
};
