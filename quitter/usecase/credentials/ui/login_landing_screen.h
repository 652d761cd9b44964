#pragma once

#include <QWidget>
#include <optional>

// Where the landing screen was opened from, when not from an ordinary place in the app.
enum class LoginLandingScreenFrom { signInDeepLink };

// The sign-in landing screen of an app that already holds (or needs no) quit data: after a
// sign-in it closes with "done", or, opened by the sign-in link, leaves the home screen alone.
class LoginLandingScreen : public QWidget {
  Q_OBJECT
 public:
  explicit LoginLandingScreen(std::optional<LoginLandingScreenFrom> from,
                              QWidget* parent = nullptr);
};
