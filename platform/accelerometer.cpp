/*
 * Passes each reported sample on as the `reading` signal, values unchanged.
 */
#include "platform/accelerometer.h"

void Accelerometer::report(double x, double y, double z) { emit reading(x, y, z); }

#include "moc_accelerometer.cpp"
