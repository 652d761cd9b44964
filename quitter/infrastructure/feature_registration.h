#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

#include "quitter/router/app_screens.h"
#include "quitter/router/route_lookups.h"

class QWidget;
struct Payload;

// A screen a feature owns: its class name (a ScreenNames constant, which also gives its
// analytics names), the route names that lead to it, how it is made and its gallery sample.
struct ScreenRegistration {
  QString screenClass;
  QStringList routes;
  // Empty while the feature has not built the screen: a placeholder page stands in.
  AppScreens::Creator creator;
  // The screen with sample data for the gallery; empty: the creator without arguments.
  std::function<QWidget*()> gallerySample;
  // The stored data the gallery starts the app with for this screen.
  enum class GalleryData { quitDataTenDaysOld, noQuitData };
  GalleryData galleryData = GalleryData::quitDataTenDaysOld;
};

// A dialog the gallery shows: `open` shows it, without waiting, over the plain page `over`.
struct GalleryDialogSample {
  QString dialogClass;
  std::function<void(QWidget* over)> open;
  ScreenRegistration::GalleryData galleryData = ScreenRegistration::GalleryData::quitDataTenDaysOld;
};

// Something the feature lets the developer tools do (DeveloperActions): `run` works with the
// feature's own internals over `context`, a widget of the calling screen.
struct DeveloperAction {
  QString name;
  std::function<void(QWidget* context)> run;
};

// A store loaded, or a chore started: before the first screen (noted in the start-up trace), or
// each time the app comes back to the foreground.
struct StartUpStep {
  QString name;
  // Empty while the feature has not built it.
  std::function<QCoro::Task<>()> run;
};

// A job started on its own timer, `delay` after start-up (the delays are not chained); noted in
// the start-up trace when it runs. A failure is recorded like any detached task's.
struct DeferredChore {
  std::chrono::milliseconds delay;
  QString name;
  // Empty while the feature has not built it.
  std::function<QCoro::Task<>()> run;
};

// A kind of local or push notification the feature sends: the payload "type" that names it, the
// route a tap on it opens and, for a kind scheduled ahead, its turn in a schedule rebuild.
struct NotificationKind {
  QString type;
  // The whole route, "/" first; values from the payload are percent-encoded
  // (Payload::queryValue) so that none leaves its query parameter.
  std::function<QString(const Payload&)> route;
  // Kinds scheduled ahead from the quit data run in a rebuild in rising position; 0: not scheduled
  // ahead. An empty `schedule` is a kind whose feature has not built it yet.
  int schedulePosition = 0;
  std::function<QCoro::Task<>(QWidget* homeScreen)> schedule;
};

// Everything the app shell needs to know of one feature, given once by the feature. The shell
// iterates the registrations in registry order and names no feature's internals.
struct FeatureRegistration {
  QString feature;
  // Puts the feature's services in the service registry.
  std::function<void()> setUp;
  // Stores loaded side by side at start-up, then chores started once they are loaded.
  std::vector<StartUpStep> startUpLoads;
  std::vector<StartUpStep> startUpChores;
  // Awaited once the app data are in, only when no quit data are stored (a first run).
  std::vector<StartUpStep> firstRunPreloads;
  // Started without waiting once the app data are in, before the app runs.
  std::vector<StartUpStep> serviceStarts;
  std::vector<DeferredChore> deferredChores;
  // Started, not waited for, each time the app comes back to the foreground.
  std::vector<StartUpStep> resumeChores;
  std::vector<ScreenRegistration> screens;
  // The feature's answers to the route table's questions; empty: the defaults stand.
  std::function<void(RouteLookups&)> routeLookups;
  // The kinds of local and push notifications the feature sends and handles.
  std::vector<NotificationKind> notificationKinds;
  std::vector<GalleryDialogSample> galleryDialogs;
  std::vector<DeveloperAction> developerActions;
};
