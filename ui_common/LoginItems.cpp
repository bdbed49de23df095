/*
 * Looks the group's name up in the installed translators at each call.
 */
#include "ui_common/LoginItems.h"

#include <QCoreApplication>

namespace zarventa {

QString ImportedGroupName() {
  return QCoreApplication::translate("LoginItems", "ログイン項目");
}

} // namespace zarventa
