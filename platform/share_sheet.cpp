#include "platform/share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include "platform/service_registry.h"
#include "platform/url_opener.h"

ShareSheet::ShareSheet(std::shared_ptr<UrlOpener> opener)
    : m_opener(opener ? std::move(opener) : std::make_shared<UrlOpener>()) {}

ShareSheet::~ShareSheet() = default;

QCoro::Task<> ShareSheet::shareFiles(const QStringList& files, const std::optional<QString>& text,
                                     const QRect&) {
  if (text && !text->isEmpty()) QGuiApplication::clipboard()->setText(*text);
  // A caller may start this on a sheet (and with files) that it does not keep: after the first
  // file only copies are used.
  const std::shared_ptr<UrlOpener> opener = m_opener;
  const QStringList kept = files;
  for (const QString& file : kept) {
    co_await opener->launchUrl(QUrl::fromLocalFile(file), LaunchMode::externalApplication);
  }
}

std::shared_ptr<ShareSheet> ShareSheet::current() {
  if (ServiceRegistry::instance().isRegistered<ShareSheet>()) return getIt<ShareSheet>();
  return std::make_shared<ShareSheet>();
}
