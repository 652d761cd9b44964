#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <functional>

class QWidget;

// How the settings screens report a failure, over `context`, completing when the dialog closes.
namespace SettingsErrorDialogs {
// A request's failure: offline, the offline dialog whose button runs `retry`; else the error
// dialog titled "error" with the failure's text, whose button also runs `retry` when
// `retryFromError`.
QCoro::Task<> showRequestError(QWidget* context, std::exception_ptr error,
                               std::function<void()> retry, bool retryFromError = false);
// Any other failure: the error dialog with the title and text the failure maps to.
QCoro::Task<> showFailure(QWidget* context, std::exception_ptr error);
}  // namespace SettingsErrorDialogs
