#include "quitter/widgets/show_toast.h"

#include <QLabel>
#include <QPointer>

#include "platform/scheduler.h"

namespace {
// The platform's two toast lengths.
constexpr std::chrono::milliseconds kToastShort{2000};
constexpr std::chrono::milliseconds kToastLong{3500};
}  // namespace

QCoro::Task<> showToast(QWidget* context, QString message, std::optional<ToastLength> toastLength) {
  QWidget* window = context ? context->window() : nullptr;
  QPointer<QLabel> toast;
  if (window) {
    toast = new QLabel(message, window);
    toast->setObjectName("toast");
    // Messages may quote what people wrote (a nick): never read as markup.
    toast->setTextFormat(Qt::PlainText);
    toast->setWordWrap(true);
    toast->setAlignment(Qt::AlignCenter);
    toast->setStyleSheet(
        "QLabel { background: rgba(50, 50, 50, 230); color: white; border-radius: 16px;"
        " padding: 8px 16px; }");
    const int width = std::min(window->width() - 48, toast->sizeHint().width() + 32);
    toast->setFixedWidth(std::max(width, 0));
    toast->adjustSize();
    toast->move((window->width() - toast->width()) / 2, window->height() - toast->height() - 64);
    toast->show();
    toast->raise();
  }
  const auto length = toastLength.value_or(ToastLength::lengthShort) == ToastLength::lengthLong
                          ? kToastLong
                          : kToastShort;
  co_await Scheduler::current()->sleepFor(length);
  if (toast) toast->deleteLater();
}
