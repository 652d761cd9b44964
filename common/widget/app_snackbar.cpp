/*
 * Passes the message to the context's messenger, or drops it when the context widget no longer
 * exists.
 */
#include "common/widget/app_snackbar.h"

#include "common/widget/snack_bar_messenger.h"

void AppSnackBar::show(const QString& message, std::optional<QColor> backgroundColor) const {
  if (!m_context) return;
  SnackBarMessenger::of(m_context)->showSnackBar(message, std::move(backgroundColor), kDuration);
}
