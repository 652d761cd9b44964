/*
 * Builds the page for one legal document and decides where its links lead. The constructor moves
 * the title out of the blocks into the scaffold and gives the rest to a LegalDocument, whose
 * linkTapped signal starts openLink(). That coroutine asks destinationOf() for the kind of link,
 * then pushes another page of this class, hands the address to the url launcher or does nothing.
 * destinationOf() is static and takes the host as an argument, so it works without a page.
 */
#include "quitter/usecase/credentials/ui/legal/legal_document_screen.h"

#include <QVBoxLayout>
#include <algorithm>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_bottom_card.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/safe_bottom_box.h"
#include "platform/detached_task.h"
#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"
#include "quitter/usecase/credentials/ui/legal/legal_document.h"
#include "quitter/usecase/credentials/ui/legal/legal_documents.h"

LegalDocumentScreen::LegalDocumentScreen(QList<LegalBlock> blocks, QWidget* parent)
    : QWidget(parent) {
  setObjectName("legal_document_screen");
  QString title;
  const auto titleBlock = std::find_if(blocks.begin(), blocks.end(), [](const LegalBlock& block) {
    return block.type == LegalBlockType::title;
  });
  if (titleBlock != blocks.end()) {
    // The text is copied out before erase() makes the iterator invalid. Removing the block keeps
    // the title from showing a second time inside the document.
    title = titleBlock->text;
    blocks.erase(titleBlock);
  }

  auto* document = new LegalDocument(blocks);
  connect(document, &LegalDocument::linkTapped, this, [this](const QString& target) {
    runDetached(openLink(target), QStringLiteral("A legal document's link did not open"));
  });
  auto* bottom = new QWidget;
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->setSpacing(0);
  auto* buttonBox = new QVBoxLayout;
  buttonBox->setContentsMargins(32, 8, 32, 8);
  auto* close = new AppElevatedButton(appTexts(this).global_close(),
                                      [this] { AppNavigator(this).pop(std::nullopt); });
  close->setObjectName("legal_document_close");
  buttonBox->addWidget(close);
  bottomLayout->addLayout(buttonBox);
  bottomLayout->addWidget(new SafeBottomBox);

  auto* scaffold = new AccountScreenScaffold({.title = title, .bottom = new AppBottomCard(bottom)});
  scaffold->column()->addWidget(document);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

LegalDocumentScreen::LinkDestination LegalDocumentScreen::destinationOf(
    const QString& target, const QString& documentsHost) {
  LinkDestination destination;
  const QUrl url(target.trimmed(), QUrl::StrictMode);
  // A relative target such as "eula" can parse, but it has no scheme and so stays ignored.
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
    return destination;
  }
  destination.url = url;
  destination.kind = LinkDestination::Kind::browser;
  if (url.host().compare(documentsHost, Qt::CaseInsensitive) != 0) return destination;
  // Every slash goes, so "/privacypolicy/" gives "privacypolicy". A bare "/" gives an empty path,
  // which names no document and stays with the browser.
  const QString path = url.path().remove('/');
  if (LegalDocuments::byPath(path)) {
    destination.kind = LinkDestination::Kind::document;
    destination.document = path;
  }
  return destination;
}

// `target` is taken by value so that the coroutine owns its string and does not depend on the
// signal's argument.
QCoro::Task<> LegalDocumentScreen::openLink(QString target) {
  const LinkDestination destination = destinationOf(target, LegalDocuments::host());
  switch (destination.kind) {
    case LinkDestination::Kind::ignored:
      break;
    case LinkDestination::Kind::document: {
      // destinationOf() reports a document only after byPath() has found it, so the optional holds
      // a value here.
      auto* next = new LegalDocumentScreen(*LegalDocuments::byPath(destination.document));
      co_await AppNavigator(this).push(next);
      break;
    }
    case LinkDestination::Kind::browser:
      co_await AppUrlLauncher().openExternalApplication(destination.url.toString());
      break;
  }
}

#include "moc_legal_document_screen.cpp"
