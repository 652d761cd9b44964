#include "quitter/gallery/gallery_renderer.h"

#include <QDir>
#include <QTimer>
#include <map>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/service_registry.h"
#include "quitter/feature_registrations.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/gallery/screen_layout_check.h"
#include "quitter/router/placeholder_screen.h"
#include "quitter/velmora_app.h"

namespace {

// The warnings printed while it lives.
class GalleryWarnings {
 public:
  GalleryWarnings() : m_previous(qInstallMessageHandler(collect)) { s_current = this; }
  ~GalleryWarnings() {
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
  }
  QStringList take() { return std::exchange(m_lines, {}); }

 private:
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && s_current) s_current->m_lines << message;
    if (s_current && s_current->m_previous) s_current->m_previous(type, context, message);
  }
  static inline GalleryWarnings* s_current = nullptr;
  QtMessageHandler m_previous;
  QStringList m_lines;
};

QString galleryDataName(ScreenRegistration::GalleryData data) {
  return data == ScreenRegistration::GalleryData::noQuitData ? QStringLiteral("no_quit_data")
                                                             : QStringLiteral("quit_data");
}

// A dialog rendered like a screen: an empty page that opens the dialog over itself once shown.
ScreenRegistration dialogAsScreen(const GalleryDialogSample& dialog) {
  ScreenRegistration screen;
  screen.screenClass = dialog.dialogClass;
  screen.galleryData = dialog.galleryData;
  screen.gallerySample = [open = dialog.open]() -> QWidget* {
    auto* page = new AppScaffold({.showTitle = false, .body = new QWidget});
    QTimer::singleShot(0, page, [open, page] { open(page); });
    return page;
  };
  return screen;
}

}  // namespace

const QStringList GalleryRenderer::kThemes = {"light", "dark"};
const QStringList GalleryRenderer::kLanguages = {"en", "ar"};

GalleryRenderer::GalleryRenderer(QString dir) : m_dir(std::move(dir)) { QDir().mkpath(m_dir); }

QList<GalleryShot> GalleryRenderer::renderAll(const QStringList& themes,
                                              const QStringList& languages,
                                              const QStringList& only) {
  const auto wanted = [&only](const QString& name) { return only.isEmpty() || only.contains(name); };
  std::map<ScreenRegistration::GalleryData, std::vector<ScreenRegistration>> byData;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      if (!wanted(screen.screenClass)) continue;
      if (screen.gallerySample || screen.creator) {
        byData[screen.galleryData].push_back(screen);
        continue;
      }
      ScreenRegistration standIn = screen;
      standIn.gallerySample = [screenClass = screen.screenClass, route = screen.routes.value(0)] {
        return new PlaceholderScreen(screenClass, route);
      };
      m_standIns.insert(screen.screenClass);
      byData[screen.galleryData].push_back(standIn);
    }
    for (const GalleryDialogSample& dialog : feature.galleryDialogs) {
      if (!wanted(dialog.dialogClass)) continue;
      byData[dialog.galleryData].push_back(dialogAsScreen(dialog));
    }
  }
  QList<GalleryShot> shots;
  for (const auto& [data, screens] : byData) {
    shots += renderWith(data, screens, themes, languages);
  }
  return shots;
}

QList<GalleryShot> GalleryRenderer::renderWith(ScreenRegistration::GalleryData data,
                                               const std::vector<ScreenRegistration>& screens,
                                               const QStringList& themes,
                                               const QStringList& languages) {
  QList<GalleryShot> shots;
  GalleryWarnings warnings;
  SampleApp sample(data, m_homes.filePath(galleryDataName(data)));
  VelmoraApp* app = sample.app();
  if (!app) return shots;
  warnings.take();
  const auto preferences = getIt<AppUiPreferencesProvider>();
  for (const ScreenRegistration& screen : screens) {
    for (const QString& theme : themes) {
      for (const QString& language : languages) {
        preferences->setTheme(theme == "dark" ? AppTheme::dark : AppTheme::light);
        preferences->setLanguageCode(language);
        SampleApp::settle();
        warnings.take();
        QWidget* page = screen.gallerySample ? screen.gallerySample() : screen.creator({});
        app->navigator()->push(std::make_unique<Route>(page, RouteSettings{screen.screenClass, {}}));
        SampleApp::settle();
        SampleApp::finishAnimations(app);
        GalleryShot shot{screen.screenClass, theme, language,
                         QStringLiteral("%1_%2_%3.png").arg(screen.screenClass, theme, language),
                         {}};
        shot.layoutFaults = ScreenLayoutCheck::faultsIn(app);
        if (!app->saveScreenshot(QDir(m_dir).filePath(shot.file))) {
          qWarning("The gallery could not write %s", qPrintable(shot.file));
        }
        // Back to the first screen, whatever the sample opened over itself.
        while (app->navigator()->routeCount() > 1) app->navigator()->pop(std::nullopt);
        SampleApp::settle();
        shot.warnings = warnings.take();
        shot.standIn = m_standIns.contains(screen.screenClass);
        shots << shot;
      }
    }
  }
  return shots;
}

QString GalleryRenderer::indexHtml(const QList<GalleryShot>& shots) {
  QString html = QStringLiteral(
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velmora gallery</title>\n"
      "<style>body{font-family:sans-serif;background:#eee}section{margin:24px 0}"
      "figure{display:inline-block;margin:0 8px;text-align:center}"
      "img{width:260px;border:1px solid #bbb}</style></head><body>\n<h1>Velmora gallery</h1>\n");
  QString current;
  for (const GalleryShot& shot : shots) {
    if (shot.screen != current) {
      if (!current.isEmpty()) html += "</section>\n";
      current = shot.screen;
      html += "<section><h2>" + current.toHtmlEscaped() +
              (shot.standIn ? QStringLiteral(" (stand-in: not built yet)") : QString()) +
              "</h2>\n";
    }
    html += QStringLiteral("<figure><img src=\"%1\" alt=\"%2\"><figcaption>%3 %4</figcaption></figure>\n")
                .arg(shot.file.toHtmlEscaped(), shot.screen.toHtmlEscaped(),
                     shot.theme.toHtmlEscaped(), shot.language.toHtmlEscaped());
  }
  if (!current.isEmpty()) html += "</section>\n";
  return html + "</body></html>\n";
}

QStringList GalleryRenderer::standIns(const QList<GalleryShot>& shots) {
  QStringList names;
  for (const GalleryShot& shot : shots) {
    if (shot.standIn && !names.contains(shot.screen)) names << shot.screen;
  }
  names.sort();
  return names;
}
