#pragma once

#include <QCoro/QCoroTask>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class UrlOpener;

// The system's share sheet. On the desktop there is no sheet to offer: the text goes to the
// clipboard and each file is handed to the desktop's handler for its type.
class ShareSheet {
 public:
  explicit ShareSheet(std::shared_ptr<UrlOpener> opener = nullptr);
  virtual ~ShareSheet();

  // `origin`: where on the screen the sheet points from (a tablet's popover).
  virtual QCoro::Task<> shareFiles(const QStringList& files, const std::optional<QString>& text,
                                   const QRect& origin);
  // Whether a text handed over lands in the clipboard, with no sheet the person sees.
  virtual bool copiesText() const { return true; }

  // The registry's sheet, else one on the desktop.
  static std::shared_ptr<ShareSheet> current();

 private:
  std::shared_ptr<UrlOpener> m_opener;
};
