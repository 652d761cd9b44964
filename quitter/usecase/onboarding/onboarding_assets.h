#pragma once

// Makes the onboarding pictures readable under ":/packages/common/assets/"; safe to call again.
void initOnboardingAssets();
