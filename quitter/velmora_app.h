#pragma once

#include <memory>

#include "common/scope/app_scope.h"
#include "quitter/infrastructure/locale_iteration.h"

class AppAnalyticsScreenObserver;
class AppLocalizations;
class Navigator;
class VelmoraAppState;
class QIcon;

// The app's root: the phone-sized window with the theme and the language of the UI preferences,
// the message catalogue, the navigator with its screen-view reporting in a phone-wide column
// centred in a wider window, the keyboard's focus ring, hover that follows the wheel, Ctrl+Q to quit, and the first screens
// (the welcome screen without quit data, else home with the initial route, the route of the
// launch notification, opened above it one path segment at a time). It offers its state's
// language cycling to the developer tools inside it.
class VelmoraApp : public AppScope, public LocaleIteration {
  Q_OBJECT
 public:
  static constexpr int kWidth = 390;
  static constexpr int kHeight = 844;
  // Below this the screens would be cut.
  static constexpr int kMinimumWidth = 360;
  static constexpr int kMinimumHeight = 640;
  // The widest the screens get: a large phone's width; a wider window shows its sides empty.
  static constexpr int kColumnMaxWidth = 480;

  VelmoraApp(bool noQuitData, const QString& initialRoute, QWidget* parent = nullptr);
  ~VelmoraApp() override;

  // The app state above `widget`, or null.
  static VelmoraAppState* of(const QWidget* widget);

  Navigator* navigator() const { return m_navigator; }
  VelmoraAppState* state() const { return m_state; }

  void startIterateThroughLocales() override;
  void stopIterateThroughLocales() override;
  bool isIteratingThroughLocales() const override;

  // Renders the window as it stands to a PNG file; false when it could not be written.
  bool saveScreenshot(const QString& path);

  // Shows the window in front, restored if it was minimised (a second start asks for it).
  void bringToFront();

  // The app's icon, drawn from its logo.
  static QIcon icon();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The theme of the UI preferences.
  void applyTheme();
  // The catalogue and the layout direction of the app's locale.
  void applyLocale();

  Navigator* m_navigator;
  VelmoraAppState* m_state;
  AppAnalyticsScreenObserver* m_observer;
  std::unique_ptr<AppLocalizations> m_localizations;
  // The application's direction belongs to the window while it lives.
  Qt::LayoutDirection m_layoutDirectionBefore;
};
