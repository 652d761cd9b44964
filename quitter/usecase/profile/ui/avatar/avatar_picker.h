#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// The own picture's sheet and what its entries do: see it full screen, take or select a new one
// (cropped square, then saved), or remove it. Saving and removing run between `onLoadingStart`
// and `onLoadingEnd`; a lost connection offers to try again, any other failure (a refusal, a
// picture no codec reads) shows the error.
class AvatarPicker {
 public:
  AvatarPicker(QWidget* context, std::function<void()> onLoadingStart,
               std::function<void()> onLoadingEnd);

  // Opens the sheet; returns at once (the picker may go).
  void show() const;
  // Each works on its own copy of the picker.
  static QCoro::Task<> saveAvatar(AvatarPicker picker, std::optional<QString> file);
  static QCoro::Task<> deleteAvatar(AvatarPicker picker);

 private:
  static QCoro::Task<> showSheet(AvatarPicker picker);
  static QCoro::Task<> pickAndSave(AvatarPicker picker, bool fromCamera);

  QPointer<QWidget> m_context;
  std::function<void()> m_onLoadingStart;
  std::function<void()> m_onLoadingEnd;
  QString m_cropTitle;
};
