#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <functional>

#include "common/navigation/app_navigator.h"
#include "testing/common/screen_fixture.h"

// Opens the screen that `make` builds in an English light window and an Arabic dark one and
// checks that each of `parts` lies inside the window and follows the reading direction. Saves
// each as "<shotName>_<language>.png" when VELMORA_SCREENSHOTS names a folder.
inline void expectScreenFitsBothReadingDirections(const std::function<QWidget*()>& make,
                                                  const QStringList& parts,
                                                  const QString& shotName) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    SCOPED_TRACE(language);
    ScreenFixture where(language, dark);
    QWidget* screen = make();
    QCoro::Task<AppNavigator::MaybeResult> pushing = AppNavigator(where.screen).push(screen);
    ScreenFixture::settle();
    const QRect window = where.window.rect();
    for (const QString& name : parts) {
      SCOPED_TRACE(name.toStdString());
      const QWidget* part = where.find(name);
      ASSERT_TRUE(part);
      const QRect placed(part->mapTo(&where.window, QPoint(0, 0)), part->size());
      EXPECT_TRUE(window.contains(placed));
      EXPECT_EQ(part->layoutDirection(),
                QString(language) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      where.window.grab().save(QDir(folder).filePath(QString("%1_%2.png").arg(shotName, language)));
    }
    AppNavigator(screen).pop(std::nullopt);
    ScreenFixture::settle();
  }
}
