#include "ui_common/RunFailures.h"

#include <QCoreApplication>

namespace zarventa {

QString FailureReason(const OpenOutcome &outcome) {
  const QString detail = QString::fromStdString(outcome.detail);
  switch (outcome.failure) {
  case OpenFailure::None:
    break;
  case OpenFailure::EmptyPath:
    return QCoreApplication::translate("RunFailures", "パスが空です");
  case OpenFailure::NoSuchFile:
    return QCoreApplication::translate("RunFailures",
                                       "ファイルもフォルダも PATH 上のプログラムもありません");
  case OpenFailure::NotRegular:
    return QCoreApplication::translate("RunFailures", "通常のファイルでもフォルダでもありません");
  case OpenFailure::UnreadableEntry:
    return QCoreApplication::translate("RunFailures", "デスクトップエントリを使えません: %1")
        .arg(detail);
  case OpenFailure::RefusedFieldCode:
    return QCoreApplication::translate("RunFailures",
                                       "デスクトップエントリの Exec を安全に使えません: %1")
        .arg(detail);
  case OpenFailure::EntryNamesNoProgram:
    return QCoreApplication::translate("RunFailures",
                                       "デスクトップエントリ %1 にプログラムがありません")
        .arg(detail);
  case OpenFailure::NoTerminal:
    return QCoreApplication::translate("RunFailures", "端末がありません");
  case OpenFailure::NotOnPath:
    return QCoreApplication::translate("RunFailures", "プログラムが PATH にありません: %1")
        .arg(detail);
  case OpenFailure::NoApplication:
    return QCoreApplication::translate("RunFailures",
                                       "開くアプリケーションがありません (xdg-open もありません)");
  case OpenFailure::SpawnError:
    return QCoreApplication::translate("RunFailures", "起動できません: %1").arg(detail);
  }
  return {};
}

QString FailureSummary(int failed, int tried) {
  // The count of items tried is the plural's number: "1 of 1 item", "2 of 7 items".
  return QCoreApplication::translate("RunFailures", "%n 件中 %1 件のアイテムを開けませんでした",
                                    nullptr, tried)
      .arg(failed);
}

QString FailureLines(const std::vector<VisitedItem> &failures) {
  QStringList lines;
  for (const VisitedItem &item : failures) {
    const std::string &name = item.rec.Title.empty() ? item.rec.Path : item.rec.Title;
    lines << QString::fromStdString(name) + QStringLiteral(": ") + FailureReason(item.outcome);
  }
  return lines.join(QLatin1Char('\n'));
}

} // namespace zarventa
