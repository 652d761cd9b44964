#include "testing/fake_share_sheet.h"

QCoro::Task<> FakeShareSheet::shareFiles(const QStringList& files,
                                         const std::optional<QString>& text, const QRect& origin) {
  shares.append({files, text, origin});
  co_return;
}
