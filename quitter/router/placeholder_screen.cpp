#include "quitter/router/placeholder_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/scaffold/app_scaffold.h"

PlaceholderScreen::PlaceholderScreen(const QString& screenClass, const QString& routeName,
                                     QWidget* parent)
    : LocalizedWidget(parent),
      m_screenClass(screenClass),
      m_routeName(routeName),
      m_message(new ThemedTextLabel(QString(), emptyStateTitleStyle)) {
  setObjectName("placeholder_" + screenClass);
  m_message->setObjectName("placeholder_message");
  m_message->setAlignment(Qt::AlignCenter);
  m_message->setWordWrap(true);
  m_message->setContentsMargins(32, 0, 32, 0);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->addStretch(1);
  column->addWidget(m_message);
  column->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppScaffold({.body = body}));
}

void PlaceholderScreen::retranslate(const AppLocalizations& texts) {
  m_message->setText(texts.screen_not_available_yet());
}

#include "moc_placeholder_screen.cpp"
