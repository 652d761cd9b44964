#pragma once

#include <QString>

class QWidget;

// The common error dialog: a title, a body and one button that closes it.
class ErrorDialog {
 public:
  // Opens the dialog over the context's window without waiting for it to close.
  static void show(QWidget* context, const QString& title, const QString& body);
};
