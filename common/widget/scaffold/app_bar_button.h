#pragma once

// Which floating button leads a transparent page.
enum class AppBarButton { back, close, none };
