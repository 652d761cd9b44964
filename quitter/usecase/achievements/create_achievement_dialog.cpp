#include "quitter/usecase/achievements/create_achievement_dialog.h"

#include <QVBoxLayout>
#include <memory>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/money_input_formatter.h"
#include "common/infrastructure/locale/value_is_null_or_invalid_or_zero.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/modal_route_page.h"
#include "common/widget/text/app_text_form_field.h"
#include "common/widget/text/attach_text_input_formatter.h"
#include "quitter/usecase/achievements/data/create_achievement_use_case.h"

namespace {

QWidget* createAchievementForm(AppTextFormField* name, AppTextFormField* amount) {
  auto* form = new QWidget;
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(name);
  column->addWidget(amount);
  return form;
}

AppTextFormField* goalNameField(const AppLocalizations& texts) {
  AppTextFormField::Options options;
  options.labelText = texts.ach_saved_money_custom_field_title();
  options.validator = [error = texts.hint_enter_a_name()](const QString& text) {
    return text.trimmed().isEmpty() ? std::optional<QString>(error) : std::nullopt;
  };
  auto* field = new AppTextFormField(options);
  field->setObjectName("create_achievement_name");
  return field;
}

AppTextFormField* goalAmountField(const AppLocalizations& texts) {
  AppTextFormField::Options options;
  options.labelText = texts.ach_saved_money_custom_field_amount();
  options.keyboardType = Qt::ImhFormattedNumbersOnly;
  options.validator = [error = texts.hint_enter_a_price()](const QString& text) {
    return valueIsNullOrInvalidOrZero(text) ? std::optional<QString>(error) : std::nullopt;
  };
  auto* field = new AppTextFormField(options);
  field->setObjectName("create_achievement_amount");
  // Money typing: digits, one decimal separator, two decimals at most.
  attachTextInputFormatter(field, std::make_shared<MoneyInputFormatter>());
  return field;
}

}  // namespace

CreateAchievementDialog::CreateAchievementDialog(
    const AppLocalizations& texts, std::function<void(const CustomAchievement&)> onCreated,
    QWidget* parent)
    : AlertDialog(texts.ach_saved_money_custom_create_button_tooltip(),
                  createAchievementForm(goalNameField(texts), goalAmountField(texts)),
                  {new AppTextButton(texts.global_cancel(), {}, 8),
                   new AppTextButton(texts.global_create(), {}, 8)},
                  parent),
      m_onCreated(std::move(onCreated)) {
  setObjectName("create_achievement_dialog");
  m_name = findChild<AppTextFormField*>("create_achievement_name");
  m_amount = findChild<AppTextFormField*>("create_achievement_amount");
  auto* cancel = static_cast<AppTextButton*>(actions().at(0));
  cancel->setObjectName("create_achievement_cancel");
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* create = static_cast<AppTextButton*>(actions().at(1));
  create->setObjectName("create_achievement_create");
  create->setOnPressed([this] { this->create(); });
}

QCoro::Task<std::optional<CustomAchievement>> CreateAchievementDialog::show(QWidget* context) {
  // The goal outlives the dialog, which goes with its route.
  auto created = std::make_shared<std::optional<CustomAchievement>>();
  // Named: g++ 12 mishandles a capturing temporary built inside a coroutine.
  std::function<void(const CustomAchievement&)> keep = [created](const CustomAchievement& goal) {
    *created = goal;
  };
  auto* dialog = new CreateAchievementDialog(appTexts(context), std::move(keep));
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, false);
  co_await ModalRoutePage::show(context, page);
  co_return std::optional<CustomAchievement>(*created);
}

void CreateAchievementDialog::create() {
  const bool nameValid = m_name->validate();
  const bool amountValid = m_amount->validate();
  if (!nameValid || !amountValid) return;
  const CustomAchievement goal = CreateAchievementUseCase().create(m_name->text(), m_amount->text());
  if (m_onCreated) m_onCreated(goal);
  AppNavigator(this).popDone();
}

#include "moc_create_achievement_dialog.cpp"
