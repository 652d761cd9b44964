/*
 * Builds the form for changing the quit data and writes it back. m_quitDate and m_currency hold
 * the picked values, while the three numbers live in their text fields until saveToDatabase()
 * reads them. A picked date or time goes through applyNewQuitDate(), which saves without
 * validating; leaving goes through leave(), which validates first. On the Cupertino look two
 * inline wheels share the m_pickers layout and are driven by controllers; elsewhere wheels and
 * controllers stay null and dialogs, awaited in coroutines, do the picking.
 */
#include "quitter/usecase/settings/quit_data/edit_quitter_data_screen.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/locale/money_input_formatter.h"
#include "common/infrastructure/locale/value_is_null_or_invalid_or_zero.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/utils/pretty_string.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "common/widget/text/attach_text_input_formatter.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/usecase/credentials/api/update_cloud_backup_use_case.h"
#include "quitter/usecase/settings/quit_data/update_quit_data_use_case.h"
#include "quitter/usecase/settings/settings_action_box.h"
#include "quitter/widgets/app_cupertino_date_time_picker.h"
#include "quitter/widgets/app_currency_picker.h"
#include "quitter/widgets/platform_date_time_dialog.h"

namespace {

const QDate kEditorFirstPickableDate(1950, 1, 1);
const QDate kEditorLastPickableDate(2500, 1, 1);
const QColor kEditorResetColor(0xFF, 0x50, 0x50);

// A local date-time from a date's day and a time's hour and minute.
QDateTime joinDateAndTime(QDate date, QTime time) {
  // The seconds become zero, so picking a new day for a quit time of 08:00:17 stores 08:00:00.
  return QDateTime(date, QTime(time.hour(), time.minute(), 0), Qt::LocalTime);
}

QString countText(qint64 count) { return QString::number(count); }

}  // namespace

// m_opened is declared, and so initialised, before m_quitDate and m_currency, which read from it.
// The quit date is held in local time, so that its day and hour are the ones the user sees;
// saveToDatabase() turns it back into UTC.
EditQuitterDataScreen::EditQuitterDataScreen(Quitter quitter, QWidget* parent)
    : QWidget(parent),
      m_opened(std::move(quitter)),
      m_quitDate(m_opened.quitDate().toLocalTime()),
      m_currency(m_opened.currency()),
      m_cupertino(getIt<PlatformWrapper>()->needsCupertinoUi()) {
  setObjectName("edit_quitter_data_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* form = new QWidget;
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);

  AppTextFormField::Options dateOptions;
  dateOptions.labelText =
      PrettyString(texts.preferences_date_last_smoked_cig()).removeBreakingLines();
  dateOptions.readOnly = true;
  dateOptions.canRequestFocus = false;
  dateOptions.enableInteractiveSelection = false;
  m_dateField = new AppTextFormField(dateOptions);
  m_dateField->setObjectName("edit_quitter_data_date");
  // The field only displays the date. Mouse events pass through it and its editor, so a tap lands
  // on the ink well around it.
  m_dateField->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_dateField->editor()->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* dateTapArea = new RoundCornersInkWell(m_dateField, [this] { onDateFieldTapped(); });
  dateTapArea->setObjectName("edit_quitter_data_date_tap");
  column->addWidget(dateTapArea);
  column->addSpacing(4);

  auto* pickButtons = new QHBoxLayout;
  pickButtons->setSpacing(8);
  auto* pickDate = new AppOutlineButton(texts.pick_date(), [this] { onDateClicked(); });
  pickDate->setObjectName("edit_quitter_data_pick_date");
  pickDate->setFillsWidth(true);
  auto* pickTime = new AppOutlineButton(texts.pick_time(), [this] { onTimeClicked(); });
  pickTime->setObjectName("edit_quitter_data_pick_time");
  pickTime->setFillsWidth(true);
  pickButtons->addWidget(pickDate, 1);
  pickButtons->addWidget(pickTime, 1);
  column->addLayout(pickButtons);

  m_pickers = new QVBoxLayout;
  m_pickers->setContentsMargins(0, 0, 0, 0);
  m_pickers->setSpacing(0);
  // Only this branch makes the wheels and controllers, so code that uses them has to check
  // m_cupertino first.
  if (m_cupertino) {
    m_datePickerController = std::make_shared<AppCupertinoDateTimePicKerController>();
    m_timePickerController = std::make_shared<AppCupertinoDateTimePicKerController>();
    m_datePicker = new AppCupertinoDateTimePicker(
        AppCupertinoDateTimePicker::Mode::date, m_quitDate,
        [this](const QDateTime& picked) {
          // The date wheel changes the day alone. Hour and minute come from m_quitDate as it is at
          // that moment, so an earlier pick on the time wheel is kept.
          applyNewQuitDate(joinDateAndTime(picked.date(), m_quitDate.time()));
        },
        m_datePickerController);
    m_datePicker->setObjectName("date");
    m_timePicker = new AppCupertinoDateTimePicker(
        AppCupertinoDateTimePicker::Mode::time, m_quitDate,
        [this](const QDateTime& picked) {
          applyNewQuitDate(joinDateAndTime(m_quitDate.date(), picked.time()));
        },
        m_timePickerController);
    m_timePicker->setObjectName("time");
    placePickers();
  }
  column->addLayout(m_pickers);

  column->addSpacing(16);
  m_perDay = numberField("edit_quitter_data_per_day", texts.preferences_cigs_per_day(),
                         texts.hint_enter_a_number(),
                         m_formatter.formatNumber(double(m_opened.cigarettesPerDay())), false);
  column->addWidget(m_perDay);
  column->addSpacing(16);
  m_perPack = numberField("edit_quitter_data_per_pack", texts.preferences_cigs_per_pack(),
                          texts.hint_enter_a_number(),
                          m_formatter.formatNumber(double(m_opened.cigarettesPerPack())), false);
  column->addWidget(m_perPack);
  column->addSpacing(16);
  m_price =
      numberField("edit_quitter_data_price", texts.preferences_pack_price(),
                  texts.hint_enter_a_price(), priceText(m_formatter, m_opened.packPrice()), true);
  column->addWidget(m_price);
  column->addSpacing(32);
  auto* reset = new SettingsActionBox(
      texts.start_over_again(), texts.reset_counter_relapsed(), texts.reset_button(),
      kEditorResetColor,
      [this] { runDetached(onResetClicked(), QStringLiteral("Resetting the quit date")); });
  reset->setObjectName("edit_quitter_data_reset");
  column->addWidget(reset);
  column->addWidget(new SafeBottomBox);
  column->addStretch(1);

  // The app bar's back button ends in leave(), as does the system's, so neither closes the screen
  // while a number is invalid.
  auto* scaffold = new AppScaffold({.title = texts.preferences_v3_former_smoker_data(),
                                    .onBackPressed = [this] { leave(true); },
                                    .body = new AppScrollArea(new AppMaxWidthContainer(form)),
                                    .unfocusOnTap = true});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // Fills the date field without saving: opening the screen stores nothing.
  updateDateView(m_quitDate);
}

// Builds one of the three number fields. `error` serves both as the hint and as the validation
// message. With `price` set it also creates m_currencyButton as the field's suffix and attaches
// the money formatter; otherwise the field accepts digits alone.
AppTextFormField* EditQuitterDataScreen::numberField(const QString& name, const QString& label,
                                                     const QString& error, const QString& text,
                                                     bool price) {
  AppTextFormField::Options options;
  options.text = text;
  options.labelText = PrettyString(label).removeBreakingLines();
  options.hintText = error;
  options.keyboardType = price ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly;
  options.validator = [error](const QString& typed) {
    return valueIsNullOrInvalidOrZero(typed) ? std::optional<QString>(error) : std::nullopt;
  };
  if (price) {
    options.maxLength = kMaxPriceLength;
    options.buildCounter = [](int, std::optional<int>, bool) { return QString(); };
    m_currencyButton = new AppTextButton(QString(), [this] {
      runDetached(onCurrencyClicked(), QStringLiteral("Choosing the currency"));
    });
    m_currencyButton->setObjectName("edit_quitter_data_currency");
    options.suffixIcon = m_currencyButton;
  } else {
    // With kMaxCountDigits at 3 the pattern is "[0-9]{0,3}", so typing "1234" leaves "123". No
    // digits at all has to be allowed too, or the field could not be cleared for retyping; leave()
    // catches an empty one.
    options.inputFormatter = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kMaxCountDigits)), this);
  }
  auto* field = new AppTextFormField(options);
  field->setObjectName(name);
  if (price) {
    attachTextInputFormatter(field, std::make_shared<MoneyInputFormatter>());
    showCurrency();
  }
  // Lets eventFilter() close the wheels when a number field takes the focus. Without wheels there
  // is nothing to close, so no filter is needed.
  if (m_cupertino) field->editor()->installEventFilter(this);
  return field;
}

QString EditQuitterDataScreen::priceText(const QuitterFieldsFormatter& formatter, double price) {
  // Only digits and the decimal mark: a grouping mark (whatever the language writes, spaces
  // included) would stop the money field from taking the next keystroke.
  const QString decimal = formatter.numberFormat().decimalSeparator();
  const QString formatted = formatter.formatNumber(price);
  QString text;
  for (const QChar c : formatted) {
    // A German "1.234,5" becomes "1234,5": the dot is neither a digit nor the decimal mark. A
    // minus sign is kept as well.
    if ((c >= '0' && c <= '9') || c == '-' || QString(c) == decimal) text += c;
  }
  return text;
}

// Sees the events of the number fields' editors. It passes them on, so the field still gets its
// focus while the wheels close.
bool EditQuitterDataScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) hidePickersIfOpen();
  return QWidget::eventFilter(watched, event);
}

void EditQuitterDataScreen::handleSystemBack() { leave(false); }

void EditQuitterDataScreen::leave(bool fromBackButton) {
  // All three run before the check, so that each bad field shows its error at once; joined with &&
  // they would stop at the first.
  const bool perDayValid = m_perDay->validate();
  const bool perPackValid = m_perPack->validate();
  const bool priceValid = m_price->validate();
  if (!perDayValid || !perPackValid || !priceValid) return;
  saveToDatabase();
  if (fromBackButton) {
    AppNavigator(this).popDone();
  } else {
    AppNavigator(this).pop(std::nullopt);
  }
}

// Saves the whole form whatever set it off, so a date pick also stores the numbers and the
// currency now on screen. Not every caller validates, so a number that is empty, invalid or zero
// is first replaced, in its field too, by the stored one. With a stored price of 4.5, clearing the
// price and then picking a day brings "4.5" back and stores it with the new day.
void EditQuitterDataScreen::saveToDatabase() {
  // The current quitter is preferred to m_opened, since a save made from this screen may have
  // changed it after opening.
  const Quitter stored = currentQuitter().value_or(m_opened);
  if (valueIsNullOrInvalidOrZero(m_perPack->text())) {
    m_perPack->setText(countText(stored.cigarettesPerPack()));
  }
  if (valueIsNullOrInvalidOrZero(m_perDay->text())) {
    m_perDay->setText(countText(stored.cigarettesPerDay()));
  }
  if (valueIsNullOrInvalidOrZero(m_price->text())) {
    m_price->setText(priceText(m_formatter, stored.packPrice()));
  }
  const double perPack =
      m_formatter.parseNumber(m_perPack->text()).value_or(double(stored.cigarettesPerPack()));
  const double perDay =
      m_formatter.parseNumber(m_perDay->text()).value_or(double(stored.cigarettesPerDay()));
  const double price = m_formatter.parseNumber(m_price->text()).value_or(stored.packPrice());
  // Storage is in UTC: 00:31 on 2 March in Berlin is stored as 23:31 on 1 March. The pack size
  // comes before the daily count, and both have the same type, so swapping them would go
  // unnoticed.
  const Quitter quitter(m_quitDate.toUTC(), static_cast<qint64>(std::trunc(perPack)),
                        static_cast<qint64>(std::trunc(perDay)), price, m_currency);
  // Detached, so leave() can close the screen without waiting for the local save. The cloud backup
  // gets the same quitter.
  runDetached(UpdateQuitDataUseCase().launch(quitter), QStringLiteral("Saving the quit data"));
  UpdateCloudBackupUseCase().launch(quitter);
}

// Opens the date picker, or closes it when it is already open. On the Cupertino look the wheels
// are placed before either moves: if the time wheel is open, the date wheel goes above it and
// takes over; if both are closed, it opens below the time wheel.
void EditQuitterDataScreen::onDateClicked() {
  unfocusEverything();
  if (!m_cupertino) {
    runDetached(pickDateWithDialog(), QStringLiteral("Picking the quit date"));
    return;
  }
  if (m_datePickerController->isOpen()) {
    hidePickers();
    return;
  }
  if (m_timePickerController->isOpen()) {
    m_timePickerFirst = false;
    placePickers();
    m_timePickerController->close();
  } else {
    m_timePickerFirst = true;
    placePickers();
  }
  m_datePickerController->open();
}

// Mirrors onDateClicked() with the flag's values swapped, so here too the opening wheel goes above
// the one that closes, and below the other when both were closed.
void EditQuitterDataScreen::onTimeClicked() {
  unfocusEverything();
  if (!m_cupertino) {
    runDetached(pickTimeWithDialog(), QStringLiteral("Picking the quit time"));
    return;
  }
  if (m_timePickerController->isOpen()) {
    hidePickers();
    return;
  }
  if (m_datePickerController->isOpen()) {
    m_timePickerFirst = true;
    placePickers();
    m_datePickerController->close();
  } else {
    m_timePickerFirst = false;
    placePickers();
  }
  m_timePickerController->open();
}

void EditQuitterDataScreen::onDateFieldTapped() {
  // m_cupertino is tested first because the controllers are null on the other look.
  if (m_cupertino && (m_datePickerController->isOpen() || m_timePickerController->isOpen())) {
    hidePickers();
    return;
  }
  onDateClicked();
}

QCoro::Task<> EditQuitterDataScreen::pickDateWithDialog() {
  // The screen may be deleted while the dialog is open. `self` is then null, and it is checked
  // after the wait before any member is touched.
  QPointer<EditQuitterDataScreen> self(this);
  const std::optional<QDate> picked = co_await PlatformDateTimeDialog::pickDate(
      this, m_quitDate.date(), kEditorFirstPickableDate, kEditorLastPickableDate);
  if (!self || !picked) co_return;
  applyNewQuitDate(joinDateAndTime(*picked, m_quitDate.time()));
}

QCoro::Task<> EditQuitterDataScreen::pickTimeWithDialog() {
  QPointer<EditQuitterDataScreen> self(this);
  const std::optional<QTime> picked =
      co_await PlatformDateTimeDialog::pickTime(this, m_quitDate.time());
  // Without a picked time nothing changes and nothing is saved.
  if (!self || !picked) co_return;
  applyNewQuitDate(joinDateAndTime(m_quitDate.date(), *picked));
}

// Sets m_quitDate and its text together, so change the date through here. It expects local time
// and does not save.
void EditQuitterDataScreen::updateDateView(const QDateTime& date) {
  m_quitDate = date;
  m_dateField->setText(HumanReadableTimeFormatter().format(appTexts(this), m_quitDate));
}

void EditQuitterDataScreen::applyNewQuitDate(const QDateTime& date) {
  // Has to come first, because saveToDatabase() takes the date from m_quitDate.
  updateDateView(date);
  saveToDatabase();
}

void EditQuitterDataScreen::hidePickers() {
  if (!m_cupertino) return;
  m_timePickerController->close();
  m_datePickerController->close();
}

void EditQuitterDataScreen::hidePickersIfOpen() {
  if (!m_cupertino) return;
  if (m_timePickerController->isOpen() || m_datePickerController->isOpen()) hidePickers();
}

// Taking both wheels out and adding them again gives the order that m_timePickerFirst asks for.
// removeWidget() does nothing for a widget that is not in the layout, so the constructor can use
// this for the first placement too.
void EditQuitterDataScreen::placePickers() {
  m_pickers->removeWidget(m_datePicker);
  m_pickers->removeWidget(m_timePicker);
  m_pickers->addWidget(m_timePickerFirst ? m_timePicker : m_datePicker);
  m_pickers->addWidget(m_timePickerFirst ? m_datePicker : m_timePicker);
}

// Takes the focus from the number fields before a picker or dialog opens. The wheels depend on it:
// a field that kept its focus would send no new FocusIn when tapped, and eventFilter() would leave
// the wheel open.
void EditQuitterDataScreen::unfocusEverything() {
  for (AppTextFormField* field : {m_perDay, m_perPack, m_price}) {
    if (field && field->editor()->hasFocus()) field->editor()->clearFocus();
  }
}

QCoro::Task<> EditQuitterDataScreen::onCurrencyClicked() {
  unfocusEverything();
  QPointer<EditQuitterDataScreen> self(this);
  // `self` covers a call made after the screen is gone. The choice changes only m_currency and the
  // button's text; it is stored with the next save, on leaving or with a picked date.
  std::function<void(const QuitterCurrency&)> onSelect = [self](const QuitterCurrency& picked) {
    if (!self) return;
    self->m_currency = picked;
    self->showCurrency();
  };
  co_await AppCurrencyPicker::show(this, std::move(onSelect));
}

QCoro::Task<> EditQuitterDataScreen::onResetClicked() {
  unfocusEverything();
  hidePickersIfOpen();
  QPointer<EditQuitterDataScreen> self(this);
  const AppLocalizations& texts = appTexts(this);
  // Stays false unless the dialog's callback runs, so dismissing the dialog resets nothing. The
  // callback may refer to it because the coroutine keeps its locals across the wait.
  bool confirmed = false;
  YesNoDialog dialog(this, texts.preferences_v2_reset_quit_date(), texts.global_are_you_sure(),
                     [&confirmed] { confirmed = true; });
  co_await dialog.show();
  if (!self || !confirmed) co_return;
  // The moment is not cut to the minute as a picked time is: 09:30:17 keeps its 17 seconds.
  updateDateView(getIt<TimeProvider>()->now().toLocalTime());
  saveToDatabase();
  AppSnackBar(this).show(appTexts(this).preferences_reset_quit_date_done());
}

void EditQuitterDataScreen::showCurrency() {
  if (!m_currencyButton) return;
  m_currencyButton->setText(
      m_currency ? PrettyString(m_currency->toHumanShortString(CurrentLocale().getAppLocale()))
                       .capitalize()
                 : appTexts(this).preferences_choose_currency());
}

#include "moc_edit_quitter_data_screen.cpp"
