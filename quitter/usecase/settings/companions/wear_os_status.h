#pragma once

#include <QVariant>

// The state of the Wear OS companion app as the native host reports it.
enum class WearOsStatus { notAvailable, appNotInstalled, appInstalled };

// The status an event of the host's status channel stands for: the two known texts, else
// `notAvailable`.
WearOsStatus wearOsStatusFromEvent(const QVariant& event);
