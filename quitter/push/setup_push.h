#pragma once

// Registers the push messages' services: the token, the handler, the display managers and the
// stores they write. The push service itself (PushMessaging) is the platform's, registered by
// the production set-up or a test.
void setupPush();
