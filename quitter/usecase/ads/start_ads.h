#pragma once

#include <QCoro/QCoroTask>

// The ads' start-up step: starts the ad service with the test devices, mutes the ads of a user
// with quit data while interstitials are due, then lets ads be asked for. A failed start leaves
// ads unavailable for the run.
QCoro::Task<> startAds();
