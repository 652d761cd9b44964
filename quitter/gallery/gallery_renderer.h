#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include "quitter/gallery/gallery_shot.h"
#include "quitter/infrastructure/feature_registration.h"

// Renders the registered screens to PNGs. Each kind of stored data gets an app started in a
// home of its own; the screens are pushed on its navigator one by one.
class GalleryRenderer {
 public:
  static const QStringList kThemes;
  static const QStringList kLanguages;

  explicit GalleryRenderer(QString dir);

  // Every registered screen (the stand-in page for one not built yet) and every dialog sample,
  // in every theme and language given; only the named screens and dialogs when `only` is set.
  QList<GalleryShot> renderAll(const QStringList& themes = kThemes,
                               const QStringList& languages = kLanguages,
                               const QStringList& only = {});

  // The page that shows the shots of each screen side by side.
  static QString indexHtml(const QList<GalleryShot>& shots);
  // The screens among the shots that were rendered as stand-ins, sorted.
  static QStringList standIns(const QList<GalleryShot>& shots);

 private:
  QList<GalleryShot> renderWith(ScreenRegistration::GalleryData data,
                                const std::vector<ScreenRegistration>& screens,
                                const QStringList& themes, const QStringList& languages);

  QSet<QString> m_standIns;
  QString m_dir;
  QTemporaryDir m_homes;
};
