#pragma once

// Registers the course feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupCourse();
