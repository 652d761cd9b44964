#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "quitter/infrastructure/feature_registration.h"

class QWidget;
class VelmoraApp;

// The app started offscreen in a home of its own with sample data: quit data ten days old, or
// none. The caller owns the app; the home's environment stays set until `stop`.
class SampleApp {
 public:
  using Data = ScreenRegistration::GalleryData;

  SampleApp(Data data, QString home);
  ~SampleApp();
  SampleApp(const SampleApp&) = delete;
  SampleApp& operator=(const SampleApp&) = delete;

  // None when start-up failed (its warning printed).
  VelmoraApp* app() const { return m_app.get(); }

  // The registered screens that open on their own (a sample or a creator), by the data they need.
  static std::map<Data, std::vector<ScreenRegistration>> openableScreens();
  // Writes the sample data into the preference store at `path`; waits until they are written.
  static void storeData(Data data, const QString& path);
  // Quit data as the app stores them, with the quit date `days` days (and three hours) ago.
  static QString quitDataDaysOld(int days);
  // Lets queued work run: posted events and deferred deletes.
  static void settle();
  // Runs the entrance fades and slides under `root` to their end, so a picture shows the screen
  // as the user sees it a moment after it opened.
  static void finishAnimations(QWidget* root);

 private:
  QByteArray m_homeBefore;
  std::unique_ptr<VelmoraApp> m_app;
};
