/*
 * Assembles the dialog from free functions that build the field, the body around it and the two
 * buttons. The parts reach AlertDialog's constructor as arguments, before the dialog's own member
 * exists, so the constructor then finds the field and the confirm button again and links them:
 * confirming closes the dialog with the field's text.
 */
#include "quitter/usecase/credentials/ui/request_password_dialog.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/text/app_text_form_field.h"
#include "common/widget/button/password_visibility_button.h"

namespace {

QWidget* requestPasswordBody(const AppLocalizations& texts, bool intro, bool retry,
                             AppTextFormField* field) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  if (intro) column->addWidget(AlertDialog::contentText(texts.type_password_to_confirm()));
  if (retry) {
    QLabel* incorrect = AlertDialog::contentText(texts.error_password_incorrect());
    incorrect->setObjectName("request_password_incorrect");
    column->addWidget(incorrect);
  }
  column->addWidget(field);
  return body;
}

AppTextFormField* requestPasswordField(const AppLocalizations& texts,
                                       PasswordVisibilityButton* eye) {
  AppTextFormField::Options options;
  options.labelText = texts.create_user_password();
  options.obscureText = true;
  options.autofillHints = {"password"};
  options.autofocus = true;
  options.suffixIcon = eye;
  auto* field = new AppTextFormField(options);
  field->setObjectName("request_password_field");
  // From here the eye sets the echo mode. It starts obscured, which agrees with obscureText.
  eye->setEditor(qobject_cast<QLineEdit*>(field->editor()));
  return field;
}

// Cancel comes first and confirm last, and the constructor relies on that order. Confirm gets no
// action here, because its press needs the dialog, which is still being built.
QList<QWidget*> requestPasswordActions(const AppLocalizations& texts, bool retry) {
  auto* cancel = new AppTextButton(texts.global_cancel(), {}, 8);
  cancel->setObjectName("request_password_cancel");
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* confirm = new AppTextButton(retry ? texts.global_retry() : texts.global_confirm(), {}, 8);
  confirm->setObjectName("request_password_confirm");
  return {cancel, confirm};
}

}  // namespace

// m_password is looked up by the object name that requestPasswordField() sets; changing one
// without the other would leave it null.
RequestPasswordDialog::RequestPasswordDialog(const AppLocalizations& texts, bool intro, bool retry,
                                             QWidget* parent)
    : AlertDialog(texts.delete_account(),
                  requestPasswordBody(texts, intro, retry,
                                      requestPasswordField(texts, new PasswordVisibilityButton)),
                  requestPasswordActions(texts, retry), parent),
      m_password(contentWidget()->findChild<AppTextFormField*>("request_password_field")) {
  setObjectName("request_password_dialog");
  // static_cast doesn't check the type, so the last action must be an AppTextButton.
  auto* confirm = static_cast<AppTextButton*>(actions().last());
  confirm->setOnPressed([this] { AppNavigator(this).popDone(password()); });
}

QString RequestPasswordDialog::password() const { return m_password->text(); }

#include "moc_request_password_dialog.cpp"
