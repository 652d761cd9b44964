#pragma once

#include "common/infrastructure/http/request_parameters.h"

class Quitter;

// Adds the quit data as the back end takes them: "lastPiti" (the quit instant in milliseconds since
// the epoch), "pitisDay", "pitisPacket", "pricePacket" (shortest text, "5.0") and "currency" (the
// code, "USD" without one).
void fillQuitterParams(RequestParameters& parameters, const Quitter& quitter);
