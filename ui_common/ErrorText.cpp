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
  return QString::fromLocal8Bit(std::strerror(error));
}

QString SaveRefusalReason(const SaveResult &result) {
  switch (result.refused) {
  case ReadStatus::NotRegular:
    return QCoreApplication::translate("ErrorText", "通常のファイルではありません");
  case ReadStatus::TooLarge:
    return QCoreApplication::translate("ErrorText", "%1 MiB より大きいファイルです")
        .arg(kMaxConfigFileSize >> 20);
  default:
    break;
  }
  return ErrorReason(result.error);
}

QString WithReason(const QString &message, const QString &reason) {
  return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

} // namespace zarventa
