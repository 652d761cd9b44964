#pragma once

#include <QString>

#include "common/widget/button/app_icon_button.h"

// A round icon button whose icon is named as in the icon set ("insert_emoticon"): the chat's
// icons that the toolkit's numbering leaves out.
class NamedIconButton : public AppIconButton {
  Q_OBJECT
 public:
  explicit NamedIconButton(QString name, std::optional<QColor> color = std::nullopt,
                           bool mirrorInRtl = false, QWidget* parent = nullptr);

  const QString& iconName() const { return m_name; }
  void setIconName(const QString& name);

 protected:
  void paintIcon(QPainter& painter, const QRect& area, const QColor& color) override;

 private:
  QString m_name;
  bool m_mirrorInRtl;
};
