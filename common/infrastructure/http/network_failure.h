#pragma once

#include <exception>

// Whether an error is a network failure: the request could not be sent or its answer not read
// (`TransportException`), or the back-end client gave up on the network (`OfflineException`).
// Crash reporting records those as non-fatal and every other uncaught error as fatal.
bool isNetworkFailure(const std::exception& error);
