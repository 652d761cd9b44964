#pragma once

// Makes the shipped course files readable under ":/course". Safe to call often.
void initCourseContentResource();
