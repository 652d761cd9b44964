#include "quitter/data/quitter_change_notifier.h"

#include "platform/service_registry.h"

std::shared_ptr<QuitterChangeNotifier> QuitterChangeNotifier::instance() {
  return ServiceRegistry::instance().getOrRegister<QuitterChangeNotifier>();
}

void QuitterChangeNotifier::set(std::optional<Quitter> quitter) {
  if (quitter == m_quitter) return;
  m_quitter = std::move(quitter);
  emit changed();
}

#include "moc_quitter_change_notifier.cpp"
