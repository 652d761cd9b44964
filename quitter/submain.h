#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class Scheduler;
class VelmoraApp;

// The start-up, in its order, up to the app widget: error routing, the registry, the app data,
// the time zone, notifications, then the jobs deferred on `scheduler` (1 s, 3 s, 5 s after this
// start). `launchRoute` is the first route asked for on the command line (empty: "/"); a tap on a
// notification that started the app asks for that notification's route instead. Each step is
// noted in StartUpTrace.
QCoro::Task<std::unique_ptr<VelmoraApp>> submain(std::shared_ptr<Scheduler> scheduler,
                                                 QString launchRoute = {});
