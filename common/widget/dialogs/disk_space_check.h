#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// Before an action that writes a picture: completes when the device has room; else shows the
// "Insufficient storage" error dialog over `context` and throws InsufficientDiskSpace. A context
// gone meanwhile shows nothing and lets the (abandoned) action complete.
QCoro::Task<> checkDiskSpaceOrShowError(QWidget* context);
