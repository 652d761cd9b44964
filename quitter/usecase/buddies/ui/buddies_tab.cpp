/*
 * Swaps between the signed-in and signed-out forms as the credentials change. The constructor
 * makes the layout before it calls follow(), which puts the chosen form into it.
 */
#include "quitter/usecase/buddies/ui/buddies_tab.h"

#include <QVBoxLayout>

#include "platform/service_registry.h"
#include "quitter/usecase/buddies/ui/logged_in_buddies_tab.h"
#include "quitter/usecase/buddies/ui/logged_out_buddies_tab.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

BuddiesTab::BuddiesTab(QWidget* parent) : QWidget(parent) {
  setObjectName("buddies_tab");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &BuddiesTab::follow);
  follow();
}

void BuddiesTab::follow() {
  const bool signedIn = getIt<CredentialsDatabase>()->credentials().has_value();
  // m_signedIn starts empty and so equals neither value, which makes the first call build a form.
  // Later changes that keep the user signed in leave the form and its state alone.
  if (m_signedIn == signedIn) return;
  m_signedIn = signedIn;
  if (m_current) {
    m_current->hide();
    m_current->deleteLater();
  }
  m_current = signedIn ? static_cast<QWidget*>(new LoggedInBuddiesTab)
                       : static_cast<QWidget*>(new LoggedOutBuddiesTab);
  layout()->addWidget(m_current);
}

#include "moc_buddies_tab.cpp"
