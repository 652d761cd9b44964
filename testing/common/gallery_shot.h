#pragma once

#include <QDir>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include "testing/common/screen_fixture.h"

// One gallery frame of a screen fixture: every visible widget named in `parts` lies inside the
// window, and with VELMORA_SCREENSHOTS naming a folder the frame is saved there as
// "<shot>_<language>_<light|dark>.png" for a look by eye.
inline void checkGalleryShot(ScreenFixture& fixture, const QStringList& parts, const QString& shot,
                             const QString& language, bool dark) {
  const QImage image = fixture.window.grab().toImage();
  ASSERT_EQ(image.size(), fixture.window.size() * image.devicePixelRatio()) << shot.toStdString();
  for (const QString& name : parts) {
    for (const QWidget* part : fixture.window.findChildren<QWidget*>(name)) {
      if (!part->isVisible()) continue;
      const QRect box(part->mapTo(&fixture.window, QPoint()), part->size());
      EXPECT_TRUE(fixture.window.rect().contains(box))
          << shot.toStdString() << " " << name.toStdString();
    }
  }
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString file =
      QString("%1/%2_%3_%4.png").arg(folder, shot, language, dark ? "dark" : "light");
  EXPECT_TRUE(image.save(file)) << file.toStdString();
}
