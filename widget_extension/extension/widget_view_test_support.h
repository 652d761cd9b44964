#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "widget_extension/extension/simple_entry.h"
#include "widget_extension/extension/widget_view_context.h"

// A view laid out in its family's place, as its host shows it.
inline void layOutInPlace(QWidget& view, WidgetFamily family) {
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.setFixedSize(WidgetFamilies::size(family).toSize());
  view.show();
}

// The texts a view shows, in layout order.
inline QStringList shownTexts(const QWidget& view) {
  QStringList texts;
  for (const QLabel* label : view.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts.append(label->text());
  }
  return texts;
}

inline WidgetViewContext englishContext(WidgetFamily family,
                                        ExtensionBuild build = ExtensionBuild::phone,
                                        SystemVersion version = {18, 0}, bool accented = false) {
  return WidgetViewContext{WidgetEnvironment{family, 3.0, version, accented}, build,
                           QLocale(QLocale::English, QLocale::UnitedStates)};
}

// Ten days after the sample's quit moment: 10 days, 50 cigarettes, 50 saved, 0 days won back.
inline SimpleEntry sampleEntryTenDaysOn(
    std::optional<QuitFigures::Currency> currency = std::nullopt) {
  return SimpleEntry(
      QDateTime(QDate(2020, 10, 20), QTime(12, 24, 42), Qt::UTC),
      QuitFigures::Quitter{"2020-10-10T12:24:42.000Z", 5, 5, 5.0, std::move(currency)});
}
