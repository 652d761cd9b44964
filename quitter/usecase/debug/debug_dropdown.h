#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QVBoxLayout;

// A labelled choice of the developer menu: its current option under the label; a tap opens
// the options in place, under it, and choosing one closes them again.
class DebugDropdown : public QWidget {
  Q_OBJECT
 public:
  struct Option {
    QVariant value;
    QString text;
  };

  // `selected` names no option: none is shown as chosen.
  DebugDropdown(const QString& label, QList<Option> options, const QVariant& selected,
                std::function<void(const QVariant&)> onChosen, QWidget* parent = nullptr);

  bool isOpen() const;

 private:
  void toggle();

  QWidget* m_options;
};
