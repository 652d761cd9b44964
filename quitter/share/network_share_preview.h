#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "quitter/share/social_network.h"

class QWidget;

// What a network's preview dialog shows and does before the share goes to the network's app.
struct NetworkSharePreviewOptions {
  bool copyTextToClipboard = false;
  bool showImage = false;
  bool showText = false;
  QString explanation;
  QString buttonLabel;
};

// The preview of one network's share (TikTok, Facebook, Instagram, X): shows the dialog unless
// the user skipped it, then shares straight to the network, falling back to the share sheet.
class NetworkSharePreview {
 public:
  NetworkSharePreview(SocialNetwork network, QString filePath, QString text);

  // The dialog's contents for the network in the language of `context`.
  static NetworkSharePreviewOptions optionsFor(SocialNetwork network, const QWidget* context);

  // Completes when the share has been handed on (or the dialog was dismissed).
  QCoro::Task<> show(QWidget* context) const;
  // Calls the network's app; a refusal or error opens the share sheet with the same picture
  // and text.
  QCoro::Task<> performShare(QWidget* context) const;

 private:
  SocialNetwork m_network;
  QString m_filePath;
  QString m_text;
};
