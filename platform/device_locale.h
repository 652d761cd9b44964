#pragma once

#include <QObject>
#include <QString>
#include <optional>

// The device's locale name as the platform writes it ("pt_BR", "de"): the desktop's, unless a
// name was fixed (tests). The desktop reports no change of its locale while the app runs; fixing
// another name does, through `changed`.
class DeviceLocale : public QObject {
  Q_OBJECT
 public:
  explicit DeviceLocale(std::optional<QString> fixedName = std::nullopt, QObject* parent = nullptr);

  // The desktop's "C"/"POSIX" locale names no language; it reads as "en_US".
  QString localeName() const;
  void setFixedName(const QString& name);

 signals:
  void changed();

 private:
  std::optional<QString> m_fixedName;
};
