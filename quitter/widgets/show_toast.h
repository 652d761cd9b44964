#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QWidget;

enum class ToastLength { lengthShort, lengthLong };

// A short message over the window of `context`; completes once it is gone. Without a length the
// platform's default (short) applies.
QCoro::Task<> showToast(QWidget* context, QString message,
                        std::optional<ToastLength> toastLength = std::nullopt);
