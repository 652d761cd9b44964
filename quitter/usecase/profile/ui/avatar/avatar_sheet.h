#pragma once

#include <QString>
#include <QWidget>

// The picture sheet's content: see the photo and remove it (only with an online picture), take
// from the camera, select from the gallery. The iOS look lists the texts alone with a separate
// "Cancel"; the other has an icon before each text. A row closes the sheet with its action.
class AvatarSheet : public QWidget {
  Q_OBJECT
 public:
  enum class Action { see, camera, gallery, remove };

  AvatarSheet(bool hasOnlinePicture, bool cupertinoLook, QWidget* parent = nullptr);

  // The action a sheet's result carries.
  static QString actionName(Action action);
};
