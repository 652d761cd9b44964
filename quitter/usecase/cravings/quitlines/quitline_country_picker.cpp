/*
 * Lists the countries as tappable rows in a scroll area of fixed height. The constructor sorts the
 * services by native name and marks the row whose code equals the selected one. A tap pops the
 * sheet with that row's code, which QuitLinesScreen's selectCountry receives as the result; the
 * picker itself changes no selection.
 */
#include "quitter/usecase/cravings/quitlines/quitline_country_picker.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/cravings/quitlines/flag_quit_line.h"
#include "quitter/usecase/cravings/quitlines/native_country_names.h"

using Quitlines::Service;

namespace {

// One country: its flag, its native name and the check mark on the selected one.
class QuitlineCountryRow : public QWidget {
 public:
  QuitlineCountryRow(const Service& service, bool selected) : m_code(service.countryCode) {
    setObjectName("quitline_country_" + service.countryCode);
    setFixedHeight(50);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    row->addWidget(new FlagQuitLine(service.flag));
    auto* name = new ThemedTextLabel(nativeCountryNameFor(service), [](const QWidget* widget) {
      return AppThemeData::of(widget).textTheme.bodyLarge;
    });
    // The stretch gives the name all spare width, which pushes the check mark to the right edge.
    row->addWidget(name, 1);
    if (selected) {
      auto* check = new MaterialIcon(0xE1F6, 24, AppThemeData::of(this).colorScheme.primary);
      check->setObjectName("quitline_country_selected");
      row->addWidget(check);
    }
  }

 protected:
  // The result must stay a QString, because selectCountry ignores other types.
  void mouseReleaseEvent(QMouseEvent*) override { AppNavigator(this).popDone(m_code); }

 private:
  QString m_code;
};

}  // namespace

QuitlineCountryPicker::QuitlineCountryPicker(QList<Service> services, const QString& selectedCode,
                                             QWidget* parent)
    : QWidget(parent) {
  setObjectName("quitline_country_picker");
  setFixedHeight(400);
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The list is moved into the sort, so `services` must not be used after this line.
  for (const Service& service : sortedByNativeName(std::move(services))) {
    // An empty selected code matches no row, and the list then shows no check mark.
    column->addWidget(new QuitlineCountryRow(service, service.countryCode == selectedCode));
  }
  auto* scroll = new AppScrollArea;
  scroll->setContent(list);
  // With both fills off, whatever lies behind the list shows through.
  scroll->viewport()->setAutoFillBackground(false);
  list->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
}

QList<Service> QuitlineCountryPicker::sortedByNativeName(QList<Service> services) {
  // Sorts its own copy, leaving the caller's list as it was. The sort is stable, so rows with
  // equal names keep their order from the input.
  std::stable_sort(services.begin(), services.end(), [](const Service& a, const Service& b) {
    // QString's operator< compares UTF-16 code units.
    return nativeCountryNameFor(a) < nativeCountryNameFor(b);
  });
  return services;
}

#include "moc_quitline_country_picker.cpp"
