#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QValidator;

struct AppTextFormFieldOptions {
  QString text;
  bool autocorrect = true;
  // "email", "password", "newPassword", "username", "telephoneNumber": what the field holds,
  // told to the input method.
  QStringList autofillHints;
  bool autofocus = false;
  // The line under the field on the end side; by default "length/maxLength" when there is a
  // maximum length.
  std::function<QString(int length, std::optional<int> maxLength, bool focused)> buildCounter;
  bool enableInteractiveSelection = true;
  bool enableSuggestions = true;
  std::optional<int> errorMaxLines;
  std::optional<QString> hintText;
  // Refuses edits that it does not accept (the field does not own it).
  QValidator* inputFormatter = nullptr;
  Qt::InputMethodHints keyboardType = Qt::ImhNone;
  std::optional<QString> labelText;
  std::optional<int> maxLength;
  // None: as many lines as the text needs.
  std::optional<int> maxLines = 1;
  std::optional<int> minLines;
  std::function<void(const QString&)> onChanged;
  std::function<void()> onEditingComplete;
  std::function<void(const QString&)> onFieldSubmitted;
  bool obscureText = false;
  QWidget* suffixIcon = nullptr;
  Qt::Alignment textAlign = Qt::AlignLeading;
  // The error message for a text it does not accept, none when it is fine.
  std::function<std::optional<QString>(const QString&)> validator;
  bool canRequestFocus = true;
  bool readOnly = false;
};

// The app's outlined text field: a label that floats onto the border, a hint, an error line
// under it and an optional counter. Read-only text is drawn in the secondary text colour; an
// obscured field has one line whatever it is told.
class AppTextFormField : public QWidget {
  Q_OBJECT
 public:
  using Options = AppTextFormFieldOptions;

  explicit AppTextFormField(Options options, QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  // A hint that follows the app's language.
  void setHintText(const QString& hint);
  // Runs the validator and shows its answer; true when the text is accepted.
  bool validate();
  std::optional<QString> errorText() const { return m_error; }
  // The editing widget inside (single or multi-line).
  QWidget* editor() const;
  int lineCount() const;
  QColor textColor() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool labelFloats() const;
  bool hasFocusInside() const;
  void applyStyle();
  // The text's side, from the layout direction.
  void applyDirection();
  void layoutChildren();
  void textEdited();
  QString counterText() const;
  QRect boxRect() const;
  int labelSpace() const;
  int editorHeight() const;

  Options m_options;
  QLineEdit* m_line = nullptr;
  QPlainTextEdit* m_multi = nullptr;
  std::optional<QString> m_error;
};
