/*
 * Builds a fresh dialog for each call, with a picture from the moderation's static files and, if
 * one was given, a message below it. The object itself holds just a guarded pointer to the widget
 * the dialog is shown over. If that widget is gone when `show` is called, the call ends without
 * building anything.
 */
#include "quitter/usecase/moderation/dashboard/api_response_success_dialog.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/app_cached_network_image.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "quitter/usecase/moderation/moderation_static_files.h"
#include "quitter/usecase/moderation/plain_text_label.h"

QCoro::Task<> ApiResponseSuccessDialog::show(std::optional<QString> customMessage) const {
  if (!m_context) co_return;
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  AppCachedNetworkImage::Options size;
  size.width = 240;
  size.height = 160;
  auto* picture =
      new AppCachedNetworkImage(ModerationStaticFiles::url("/admin-dashboard/minions.jpg"), size);
  picture->setObjectName("api_response_success_picture");
  column->addWidget(picture, 0, Qt::AlignHCenter);
  if (customMessage) {
    // A plain-text label, because the message can be a reply of the back end, whose characters
    // must not be read as markup.
    auto* message = plainTextLabel(*customMessage, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyLarge;
    }, "api_response_success_message");
    message->setAlignment(Qt::AlignCenter);
    // Selectable so that a generated password can be copied and need not be typed off.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(message);
  }
  auto* dialog = new AlertDialog(std::nullopt, content, {});
  dialog->setObjectName("api_response_success_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_await ModalRoutePage::show(m_context, page);
}
