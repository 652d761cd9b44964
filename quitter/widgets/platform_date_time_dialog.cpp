#include "quitter/widgets/platform_date_time_dialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <functional>
#include <memory>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "quitter/widgets/picker_wheel.h"

namespace {
// Shows `content` with "Cancel" and "Done"; "Done" runs `readPicked` before the dialog closes.
QCoro::Task<> confirmPicked(QWidget* context, QWidget* content, std::function<void()> readPicked) {
  const AppLocalizations& texts = appTexts(context);
  auto* cancel = new AppTextButton(texts.global_cancel(), {}, 8);
  cancel->setObjectName("picker_cancel");
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* done = new AppTextButton(texts.global_done(), {}, 8);
  done->setObjectName("picker_done");
  done->setOnPressed([done, readPicked = std::move(readPicked)] {
    readPicked();
    AppNavigator(done).popDone();
  });
  auto* dialog = new AlertDialog(std::nullopt, content, {cancel, done});
  dialog->setObjectName("platform_date_time_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_await ModalRoutePage::show(context, page);
}
}  // namespace

QCoro::Task<std::optional<QDate>> PlatformDateTimeDialog::pickDate(QWidget* context, QDate initial,
                                                                   QDate first, QDate last) {
  auto* calendar = new QCalendarWidget;
  calendar->setObjectName("date_picker_calendar");
  calendar->setDateRange(first, last);
  calendar->setSelectedDate(initial);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  auto picked = std::make_shared<std::optional<QDate>>();
  std::function<void()> readPicked = [calendar, picked] { *picked = calendar->selectedDate(); };
  co_await confirmPicked(context, calendar, readPicked);
  co_return *picked;
}

QCoro::Task<std::optional<QTime>> PlatformDateTimeDialog::pickTime(QWidget* context,
                                                                   QTime initial) {
  // A phone's time picker: an hour wheel and a minute wheel, both turning round.
  const auto twoDigits = [](int count) {
    QStringList rows;
    for (int value = 0; value < count; ++value)
      rows << QStringLiteral("%1").arg(value, 2, 10, QChar('0'));
    return rows;
  };
  auto* editor = new QWidget;
  editor->setObjectName("time_picker");
  // Hours before minutes in every language.
  editor->setLayoutDirection(Qt::LeftToRight);
  // Five rows of each wheel in view, the chosen one in the middle.
  editor->setFixedHeight(PickerWheel::kRowHeight * 5);
  auto* row = new QHBoxLayout(editor);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch();
  auto* hours = new PickerWheel(twoDigits(24), initial.hour(), true);
  hours->setObjectName("time_picker_hours");
  auto* minutes = new PickerWheel(twoDigits(60), initial.minute(), true);
  minutes->setObjectName("time_picker_minutes");
  row->addWidget(hours);
  auto* colon = new QLabel(QStringLiteral(":"));
  QFont colonFont = colon->font();
  colonFont.setPixelSize(22);
  colon->setFont(colonFont);
  row->addWidget(colon);
  row->addWidget(minutes);
  row->addStretch();
  auto picked = std::make_shared<std::optional<QTime>>();
  std::function<void()> readPicked = [hours, minutes, picked] {
    *picked = QTime(hours->selectedIndex(), minutes->selectedIndex());
  };
  co_await confirmPicked(context, editor, readPicked);
  co_return *picked;
}
