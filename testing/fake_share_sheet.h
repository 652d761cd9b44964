#pragma once

#include <QList>

#include "platform/share_sheet.h"

// Records what the app hands to the share sheet instead of handing it on.
class FakeShareSheet : public ShareSheet {
 public:
  struct Share {
    QStringList files;
    std::optional<QString> text;
    QRect origin;
  };

  QCoro::Task<> shareFiles(const QStringList& files, const std::optional<QString>& text,
                           const QRect& origin) override;
  bool copiesText() const override { return textToClipboard; }

  QList<Share> shares;
  bool textToClipboard = false;
};
