#pragma once

// Puts the local notifications' services in the service registry: the tap stream, the home
// screen's place, the notification pictures, the schedule rebuild and the permission handler.
// Needs the registry's notification centres, preference store, platform and clock.
void setupNotifications();
