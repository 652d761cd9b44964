/*
 * Shows a signed-in account's stored record as label and value pairs in a scrolling column. The
 * constructor chooses between that record and an empty body, and the tokens pass through
 * tokenPresence() before they reach a label.
 */
#include "quitter/usecase/debug/debug_credentials_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/widget/layout/app_scroll_area.h"
#include "quitter/usecase/debug/debug_page.h"

namespace {

// A token is shown only as being there: its characters would let anyone who sees the screen
// act as the account.
QString tokenPresence(const std::optional<QString>& token) {
  // An empty token counts as missing: both leave the value under its label blank.
  return token && !token->isEmpty() ? QStringLiteral("stored") : QString();
}

void addCredentialsPair(QVBoxLayout* column, const QString& label, const QString& value) {
  column->addWidget(debugText(label, true));
  column->addWidget(debugText(value));
  column->addSpacing(8);
}

}  // namespace

DebugCredentialsScreen::DebugCredentialsScreen(const std::optional<Credentials>& credentials,
                                               QWidget* parent)
    : QWidget(parent) {
  // The page and its title are there in either case; without credentials the body is a plain empty
  // widget, so record() can rely on having an account.
  placeDebugPage(this, "Credentials",
                 credentials ? new AppScrollArea(record(*credentials)) : new QWidget);
}

QWidget* DebugCredentialsScreen::record(const Credentials& credentials) {
  auto* content = new QWidget;
  content->setObjectName("debug_credentials");
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  addCredentialsPair(
      column, "User knows their password:", credentials.isPasswordKnown() ? "true" : "false");
  addCredentialsPair(column, "Nick:", credentials.nick().value_or("(not chosen yet)"));
  addCredentialsPair(column, "Access token:", tokenPresence(credentials.accessToken()));
  addCredentialsPair(column, "Refresh token:", tokenPresence(credentials.refreshToken()));
  // A missing e-mail or avatar is written out as "null", which sets it apart from an empty stored
  // one.
  addCredentialsPair(column, "Email:", credentials.email().value_or("null"));
  addCredentialsPair(column, "Avatar:", credentials.avatar().value_or("null"));
  // Takes up the spare height, so that the pairs stay together at the top.
  column->addStretch();
  return content;
}

#include "moc_debug_credentials_screen.cpp"
