#include "common/widget/dialogs/error_dialog.h"

#include <QMessageBox>

void ErrorDialog::show(QWidget* context, const QString& title, const QString& body) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, body, QMessageBox::Ok,
                              context ? context->window() : nullptr);
  box->setObjectName("error_dialog");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
