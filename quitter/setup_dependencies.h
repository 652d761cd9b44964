#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class Scheduler;

// Fills the service registry once per process: the platform services, the shared stores and
// each feature's registrations. `scheduler` runs everything that waits (tests pass virtual time).
QCoro::Task<> setupProductionGetIt(std::shared_ptr<Scheduler> scheduler);
// The platform-independent part.
void setupGetIt();
// The shared stores, each created on first use.
void setupDatabases();
// Whether the registry of this process is filled; cleared only by `forgetProductionGetIt`.
bool productionGetItIsSetUp();
// Empties the registry and the per-process state, as a new process would find them.
void forgetProductionGetIt();
