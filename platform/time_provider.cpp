#include "platform/time_provider.h"

QDateTime TimeProvider::now() const { return QDateTime::currentDateTimeUtc(); }
