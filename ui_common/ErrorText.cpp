/*
 * Turns errno values and failure records into text the user can read, translated at the moment of
 * the call, so a string already returned keeps its language. Whole messages are built from a
 * sentence naming the path and a reason, joined by WithReason. Reasons that come from an errno go
 * through ErrorReason. Where no installed translator has a text, its source shows: Japanese for
 * this program's own, English for Qt's.
 */
#include "ui_common/ErrorText.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace zarventa {

namespace {

// Qt's catalogue, not ours: named through a variable so that our own list of texts to
// translate does not take them in.
const char *const kQtFileErrors = "QIODevice";

QString QtText(const char *text) {
  return QCoreApplication::translate(kQtFileErrors, text);
}

QString CannotWrite(const QString &path) {
  return QCoreApplication::translate("ErrorText", "%1 に書き込めません").arg(path);
}

} // namespace

QString ErrorReason(int error) {
  // The file errors Qt's catalogue translates for its own messages.
  switch (error) {
  case EACCES:
    return QtText("Permission denied");
  case EMFILE:
    return QtText("Too many open files");
  case ENOENT:
    return QtText("No such file or directory");
  case ENOSPC:
    return QtText("No space left on device");
  default:
    break;
  }
  // strerror answers in the locale's encoding, hence fromLocal8Bit. It has words even for 0, so a
  // caller for whom 0 means "no errno" must test for that first.
  return QString::fromLocal8Bit(std::strerror(error));
}

QString SaveRefusalReason(const SaveResult &result) {
  // A refusal for the file's type or size decides before the errno, which may then be 0.
  switch (result.refused) {
  case ReadStatus::NotRegular:
    return QCoreApplication::translate("ErrorText", "通常のファイルではありません");
  case ReadStatus::TooLarge:
    // The shift turns bytes into MiB: 268435456 >> 20 gives 256.
    return QCoreApplication::translate("ErrorText", "%1 MiB より大きいファイルです")
        .arg(kMaxConfigFileSize >> 20);
  default:
    break;
  }
  return ErrorReason(result.error);
}

QString SaveRefusalText(const SaveResult &result) {
  return WithReason(CannotWrite(QString::fromStdString(result.unwritable)),
                    SaveRefusalReason(result));
}

QString SessionFailureReason(const SessionFailure &failure) {
  const QString path = QString::fromStdString(failure.path);
  // Left empty for errno 0, so that WithReason adds no second line.
  const QString reason = failure.error != 0 ? ErrorReason(failure.error) : QString();
  switch (failure.kind) {
  case SessionFailure::Kind::None:
    break;
  case SessionFailure::Kind::NoHome:
    return QCoreApplication::translate("ErrorText", "ログイン項目を置くホームフォルダがありません");
  case SessionFailure::Kind::NoProgramFile:
    return QCoreApplication::translate("ErrorText", "このプログラム自身のファイルが見つかりません");
  case SessionFailure::Kind::NotUtf8:
    return QCoreApplication::translate(
               "ErrorText", "ログイン項目には %1 を書けません: 名前が UTF-8 ではありません")
        .arg(path);
  case SessionFailure::Kind::MakeFolder:
    return WithReason(
        QCoreApplication::translate("ErrorText", "フォルダ %1 を作れません").arg(path), reason);
  case SessionFailure::Kind::Write:
    return WithReason(CannotWrite(path), reason);
  case SessionFailure::Kind::Read:
    // Without an errno, the reason given is the file's type or size.
    return WithReason(
        QCoreApplication::translate("ErrorText", "%1 を読めません").arg(path),
        failure.error != 0
            ? reason
            : QCoreApplication::translate("ErrorText", "1 MiB 以下の通常のファイルではありません"));
  case SessionFailure::Kind::Remove:
    return WithReason(QCoreApplication::translate("ErrorText", "%1 を削除できません").arg(path),
                      reason);
  }
  // Reached for Kind::None, which gives an empty string.
  return {};
}

QString WithReason(const QString &message, const QString &reason) {
  return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

} // namespace zarventa
