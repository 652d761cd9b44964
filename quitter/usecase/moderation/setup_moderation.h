#pragma once

// Puts the moderation's services in the registry: the report stores and use cases, muting, the
// moderators' requests and the ban sheet.
void setupModeration();
