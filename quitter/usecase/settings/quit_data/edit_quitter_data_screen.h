#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "common/navigation/system_back_handler.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_fields_formatter.h"

class AppCupertinoDateTimePicker;
class AppTextButton;
class AppTextFormField;
class QVBoxLayout;
struct AppCupertinoDateTimePicKerController;

// Changes the quit data after the questionnaire: the quit date and time (wheels on the Cupertino
// look, the platform's dialogs elsewhere), the three numbers, the currency, and a reset of the
// quit date to now. Every picked date or time and a reset are saved at once; the numbers and the
// currency on leaving, which the screen refuses while a number field is empty or zero.
class EditQuitterDataScreen : public QWidget, public SystemBackHandler {
  Q_OBJECT
 public:
  // The counts take as many digits as the questionnaire's keypad; the price as many characters.
  static constexpr int kMaxCountDigits = 3;
  static constexpr int kMaxPriceLength = 20;

  explicit EditQuitterDataScreen(Quitter quitter, QWidget* parent = nullptr);

  void handleSystemBack() override;

  const QDateTime& quitDate() const { return m_quitDate; }
  // The price as the field shows it on opening: the app language's decimal mark, no grouping.
  static QString priceText(const QuitterFieldsFormatter& formatter, double price);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppTextFormField* numberField(const QString& name, const QString& label, const QString& error,
                                const QString& text, bool price);
  // Validates; when every field is fine, saves and closes (with `done` from the app bar).
  void leave(bool fromBackButton);
  void saveToDatabase();
  void onDateClicked();
  void onTimeClicked();
  void onDateFieldTapped();
  QCoro::Task<> pickDateWithDialog();
  QCoro::Task<> pickTimeWithDialog();
  void updateDateView(const QDateTime& date);
  void applyNewQuitDate(const QDateTime& date);
  void hidePickers();
  void hidePickersIfOpen();
  void placePickers();
  void unfocusEverything();
  QCoro::Task<> onCurrencyClicked();
  QCoro::Task<> onResetClicked();
  void showCurrency();

  Quitter m_opened;
  QuitterFieldsFormatter m_formatter;
  QDateTime m_quitDate;
  std::optional<QuitterCurrency> m_currency;
  bool m_cupertino;
  bool m_timePickerFirst = false;
  AppTextFormField* m_dateField = nullptr;
  AppTextFormField* m_perDay = nullptr;
  AppTextFormField* m_perPack = nullptr;
  AppTextFormField* m_price = nullptr;
  AppTextButton* m_currencyButton = nullptr;
  QVBoxLayout* m_pickers = nullptr;
  AppCupertinoDateTimePicker* m_datePicker = nullptr;
  AppCupertinoDateTimePicker* m_timePicker = nullptr;
  std::shared_ptr<AppCupertinoDateTimePicKerController> m_datePickerController;
  std::shared_ptr<AppCupertinoDateTimePicKerController> m_timePickerController;
};
