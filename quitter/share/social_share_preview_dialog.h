#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

#include "quitter/share/network_share_preview.h"

class QCheckBox;

// The dialog's content before a share to a network's app: the picture or the text, what happens
// to it, "Don't show again" and the network's button.
class SocialSharePreviewDialog : public QWidget {
  Q_OBJECT
 public:
  SocialSharePreviewDialog(const QString& filePath, const QString& text,
                           const NetworkSharePreviewOptions& options, QWidget* parent = nullptr);

  // Shows the dialog over the app; completes when it closes: with whether "Don't show again"
  // was ticked when its button was pressed, none when it was dismissed by a tap outside.
  static QCoro::Task<std::optional<bool>> show(QWidget* context, const QString& filePath,
                                               const QString& text,
                                               const NetworkSharePreviewOptions& options);

  // The text split into hashtags and mentions ("(#\w+|@\w+)", true) and the rest (false).
  static QList<std::pair<QString, bool>> textParts(const QString& text);

  bool dontShowAgain() const;

 private:
  QCheckBox* m_dontShowAgain = nullptr;
};
