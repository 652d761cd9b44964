#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class SuperUsersDatabase;

// What the chat's widgets ask of the app around them, from the registry.
// The signed-in account's nick; none when signed out or without a nick.
std::optional<QString> chatSignedInNick();
// The registry's privileged nicks when the app put some there (tests do), else this build's.
SuperUsersDatabase chatSuperUsers();
bool isGodSignedIn();
// Now, from the registry's clock.
QDateTime chatNow();
