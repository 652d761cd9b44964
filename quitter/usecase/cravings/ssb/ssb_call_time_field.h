#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "quitter/usecase/cravings/ssb/ssb_call_time.h"

class QComboBox;

// The drop-down of call-back windows, "Any time" first.
class SsbCallTimeField : public QWidget {
  Q_OBJECT
 public:
  SsbCallTimeField(std::optional<SsbCallTime> value,
                   std::function<void(std::optional<SsbCallTime>)> onChanged,
                   QWidget* parent = nullptr);

  std::optional<SsbCallTime> value() const;
  QComboBox* comboBox() const { return m_combo; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The text fields' outline around the bare drop-down.
  void paintEvent(QPaintEvent* event) override;

 private:
  QComboBox* m_combo;
};
