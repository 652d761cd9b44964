#pragma once

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

// The in-app log for developers: every line of the log buffer in order, and a button that
// empties the buffer.
class LoggerScreen : public QWidget {
  Q_OBJECT
 public:
  explicit LoggerScreen(QWidget* parent = nullptr);

  // The lines shown.
  QStringList shownLines() const { return m_lines; }

 private:
  void showLines(const QStringList& lines);

  QVBoxLayout* m_list;
  QStringList m_lines;
};
