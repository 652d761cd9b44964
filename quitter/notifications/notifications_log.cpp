/*
 * Defines the notifications log category; its debug messages are off by default.
 */
#include "quitter/notifications/notifications_log.h"

Q_LOGGING_CATEGORY(lcNotifications, "velmora.notifications", QtInfoMsg)
