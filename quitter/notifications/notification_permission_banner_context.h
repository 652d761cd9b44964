#pragma once

#include <QString>

// The screens that show the notification permission banner; the name goes with the analytics.
enum class NotificationPermissionBannerContext { achievements, health, mentions };

QString notificationPermissionBannerContextName(NotificationPermissionBannerContext context);
