/*
 * Turns the results of a run into translated sentences. FailureLines takes each failed item and
 * asks either EarlyEndReason or FailureReason for its text; FailureReason chooses a sentence by
 * the kind of failure and, for an unusable desktop entry, a refused field code or a failed start,
 * sets a finer reason from one of the local helpers into it. The functions keep no state, and the
 * texts are looked up at the moment of the call, so a translator has to be installed before them
 * to have an effect.
 */
#include "ui_common/RunFailures.h"

#include "ui_common/ErrorText.h"

#include <QCoreApplication>

#include <cerrno>

namespace zarventa {

namespace {

// The reasons a start or a read of an entry meets, in the window's language.
QString SystemReason(int error) {
  // The cases are errno values; one without a text of its own leaves the switch and goes to
  // ErrorReason.
  switch (error) {
  case EPERM:
    return QCoreApplication::translate("RunFailures", "操作が許可されていません");
  case ENOEXEC:
    return QCoreApplication::translate("RunFailures", "実行できる形式ではありません");
  // Starting a process can fail with either value, EAGAIN at a process limit and ENOMEM for lack
  // of memory, so one text names both causes.
  case ENOMEM:
  case EAGAIN:
    return QCoreApplication::translate("RunFailures", "メモリかプロセスが足りません");
  case E2BIG:
    return QCoreApplication::translate("RunFailures", "引数が長すぎます");
  case ETXTBSY:
    return QCoreApplication::translate("RunFailures", "ファイルが書き込み中です");
  case ELOOP:
    return QCoreApplication::translate("RunFailures", "シンボリックリンクが多すぎます");
  case ENAMETOOLONG:
    return QCoreApplication::translate("RunFailures", "名前が長すぎます");
  case ENOTDIR:
    return QCoreApplication::translate("RunFailures", "パスの途中がフォルダではありません");
  case EISDIR:
    return QCoreApplication::translate("RunFailures", "フォルダです");
  // This is the system-wide limit on open files; the limit of a single process, EMFILE, takes the
  // default path.
  case ENFILE:
    return QCoreApplication::translate("RunFailures", "開いているファイルが多すぎます");
  case EIO:
    return QCoreApplication::translate("RunFailures", "入出力エラーです");
  default:
    break;
  }
  // Permission, a missing file, too many open files: Qt's catalogue has them.
  return ErrorReason(error);
}

// Takes the whole outcome rather than its cause, because a missing TryExec program is named in
// outcome.detail; a read error draws on cause.error instead. With no fault recorded the result is
// an empty string.
QString EntryFaultReason(const OpenOutcome &outcome) {
  const FailureCause &cause = outcome.cause;
  switch (cause.entry) {
  case EntryFault::NoSuchFile:
    return QCoreApplication::translate("RunFailures", "ファイルがありません");
  case EntryFault::NotRegular:
    return QCoreApplication::translate("RunFailures", "通常のファイルではありません");
  case EntryFault::TooLarge:
    return QCoreApplication::translate("RunFailures", "1 MiB より大きいファイルです");
  case EntryFault::ReadError:
    return QCoreApplication::translate("RunFailures", "読めません: %1")
        .arg(SystemReason(cause.error));
  case EntryFault::NoEntryGroup:
    return QCoreApplication::translate("RunFailures", "[Desktop Entry] グループがありません");
  case EntryFault::Hidden:
    return QCoreApplication::translate("RunFailures", "隠されています (Hidden=true)");
  case EntryFault::NoExec:
    return QCoreApplication::translate("RunFailures", "Exec 行がありません");
  case EntryFault::TryExecMissing:
    return QCoreApplication::translate("RunFailures",
                                       "TryExec のプログラム %1 がインストールされていません")
        .arg(QString::fromStdString(outcome.detail));
  case EntryFault::None:
    break;
  }
  return {};
}

// What the field code would have put into the command line.
QString FieldValue(char code) {
  switch (code) {
  case 'c':
    return QCoreApplication::translate("RunFailures", "エントリの名前");
  case 'k':
    return QCoreApplication::translate("RunFailures", "エントリの場所");
  case 'i':
    return QCoreApplication::translate("RunFailures", "アイコン名");
  case 'u':
  case 'U':
    return QCoreApplication::translate("RunFailures", "URL");
  default:
    break;
  }
  // Any code without a case above ends here, so 'f' and 'F' both read as a file name.
  return QCoreApplication::translate("RunFailures", "ファイル名");
}

QString RefusalReason(const FailureCause &cause) {
  // Rebuilds the code as it stands in the Exec line: fieldCode 'k' becomes "%k".
  const QString code = QStringLiteral("%") + QLatin1Char(cause.fieldCode);
  switch (cause.refusal) {
  case FieldRefusal::UnknownCode:
    return QCoreApplication::translate("RunFailures", "Exec に未知のフィールドコード %1 があります")
        .arg(code);
  // Both values go into one arg call, which fills %1 and %2 in a single pass, so the percent sign
  // inside the inserted code is not taken for a placeholder. For 'c' the sentence names "%c" and
  // the entry's name.
  case FieldRefusal::ValueInsideQuotes:
    return QCoreApplication::translate(
               "RunFailures",
               "Exec が引用符の中に %1 を置いていて、%2 にシェルの特殊文字があります")
        .arg(code, FieldValue(cause.fieldCode));
  case FieldRefusal::ValueInsideScript:
    return QCoreApplication::translate(
               "RunFailures",
               "Exec がシェルのスクリプトの中に %1 を置いていて、%2 にシェルの特殊文字があります")
        .arg(code, FieldValue(cause.fieldCode));
  case FieldRefusal::None:
    break;
  }
  return {};
}

} // namespace

// Expects an outcome that failed: OpenFailure::None gives an empty string. The switch has no
// default, so a compiler that warns about unhandled enumerators can point here when a new failure
// is added.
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
  // The finer reason is a finished, translated text and enters this sentence as an argument, not
  // as part of the format.
  case OpenFailure::UnreadableEntry:
    return QCoreApplication::translate("RunFailures", "デスクトップエントリを使えません: %1")
        .arg(EntryFaultReason(outcome));
  case OpenFailure::RefusedFieldCode:
    return QCoreApplication::translate("RunFailures",
                                       "デスクトップエントリの Exec を安全に使えません: %1")
        .arg(RefusalReason(outcome.cause));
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
  // Here cause.error has to hold the errno of the failed start, since SystemReason reads it as
  // one.
  case OpenFailure::SpawnError:
    return QCoreApplication::translate("RunFailures", "起動できません: %1")
        .arg(SystemReason(outcome.cause.error));
  }
  return {};
}

// The signalled flag decides what status means: 11 with it set is reported as signal 11, without
// it as exit code 11.
QString EarlyEndReason(const ProgramEnd &end) {
  if (end.signalled)
    return QCoreApplication::translate("RunFailures", "起動してすぐにシグナル %1 で終了しました")
        .arg(end.status);
  return QCoreApplication::translate("RunFailures", "起動してすぐに終了コード %1 で終了しました")
      .arg(end.status);
}

// translate itself replaces %n with tried, which leaves %1 for failed: with failed 2 and tried 7
// the Japanese text reads "7 件中 2 件". A translation may place the two numbers in another order.
QString FailureSummary(int failed, int tried) {
  // The count of items tried is the plural's number: "1 of 1 item", "2 of 7 items".
  return QCoreApplication::translate("RunFailures", "%n 件中 %1 件のアイテムを開けませんでした",
                                     nullptr, tried)
      .arg(failed);
}

// Keeps the order of the items; an empty list gives an empty string.
QString FailureLines(const std::vector<VisitedItem> &failures) {
  QStringList lines;
  for (const VisitedItem &item : failures) {
    const std::string &name = item.rec.Title.empty() ? item.rec.Path : item.rec.Title;
    // An early end takes precedence: when it is present, the item's outcome is not consulted.
    const QString reason =
        item.earlyEnd ? EarlyEndReason(*item.earlyEnd) : FailureReason(item.outcome);
    // Plain concatenation leaves a percent sign in a title or path as it is, where arg could read
    // "%1" as a placeholder.
    lines << QString::fromStdString(name) + QStringLiteral(": ") + reason;
  }
  // Line breaks stand only between entries, so the text has no trailing one.
  return lines.join(QLatin1Char('\n'));
}

} // namespace zarventa
