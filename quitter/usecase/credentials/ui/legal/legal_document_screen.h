#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "quitter/usecase/credentials/ui/legal/legal_block.h"

// A legal document over the whole page, titled by its first title block, with a close button at
// the bottom. Its links open the app's own documents in the app and other https pages in the
// browser.
class LegalDocumentScreen : public QWidget {
  Q_OBJECT
 public:
  // `blocks` holds a title block.
  explicit LegalDocumentScreen(QList<LegalBlock> blocks, QWidget* parent = nullptr);

  // Where a link leads: one of the app's documents (by its path), the browser, or nowhere.
  struct LinkDestination {
    enum class Kind { document, browser, ignored };
    Kind kind = Kind::ignored;
    QString document;
    QUrl url;
  };
  // Only https addresses go anywhere; on `documentsHost` the path without its slashes may name
  // one of the documents.
  static LinkDestination destinationOf(const QString& target, const QString& documentsHost);

 private:
  QCoro::Task<> openLink(QString target);
};
