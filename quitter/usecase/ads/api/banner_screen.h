#pragma once

// The screens that carry a banner ad.
enum class BannerScreen { achievements, community, calmBreathe };
