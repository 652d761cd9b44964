#include "common/widget/text/attach_text_input_formatter.h"

#include <QLineEdit>
#include <QPointer>

#include "common/utils/text_editing_value.h"
#include "common/utils/text_input_formatter.h"
#include "common/widget/text/app_text_form_field.h"

void attachTextInputFormatter(AppTextFormField* field,
                              std::shared_ptr<const TextInputFormatter> formatter) {
  auto accepted = std::make_shared<QString>(field->text());
  QPointer<AppTextFormField> guarded = field;
  QObject::connect(qobject_cast<QLineEdit*>(field->editor()), &QLineEdit::textEdited, field,
                   [guarded, formatter, accepted](const QString& typed) {
                     if (!guarded) return;
                     const TextEditingValue formatted = formatter->formatEditUpdate(
                         TextEditingValue{*accepted}, TextEditingValue{typed});
                     *accepted = formatted.text;
                     if (formatted.text != typed) guarded->setText(formatted.text);
                   });
}
