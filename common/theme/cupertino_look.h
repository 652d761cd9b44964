#pragma once

// Whether screens take the Cupertino look: the registry's PlatformWrapper decides; before the
// registry holds one, the platform the build runs as.
bool needsCupertinoLook();
