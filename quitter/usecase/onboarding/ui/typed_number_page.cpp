#include "quitter/usecase/onboarding/ui/typed_number_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/infrastructure/locale/current_locale.h"
#include "common/theme/onboarding_answer.h"
#include "common/theme/onboarding_title.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"
#include "quitter/usecase/onboarding/ui/cursor.h"
#include "quitter/usecase/onboarding/ui/keyboard.h"

namespace {
QStringList digitLabelsOf(const TypedNumberText& typed) {
  QStringList labels;
  for (int digit = 0; digit <= 9; ++digit) labels << typed.digitText(digit);
  return labels;
}
}  // namespace

TypedNumberPage::TypedNumberPage(TypedNumberText::Kind kind, double value,
                                 std::function<void(double)> onUpdate,
                                 std::function<void()> onForward, std::function<void()> onBack,
                                 QWidget* parent)
    : LocalizedWidget(parent),
      m_typed(kind, CurrentLocale().getNumberFormat(), value),
      m_onUpdate(std::move(onUpdate)),
      m_onForward(std::move(onForward)),
      m_title(new OnboardingTitle(QString())),
      m_answer(new OnboardingAnswer(m_typed.text())),
      m_answerRow(new QHBoxLayout),
      m_column(new QVBoxLayout(this)) {
  m_answer->setObjectName("typed_answer");
  m_title->setObjectName("onboarding_page_title");
  m_title->setWordWrap(true);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(0);
  m_column->addStretch(1);
  m_column->addWidget(m_title);

  m_answerRow->setContentsMargins(32, 0, 32, 0);
  m_answerRow->setSpacing(0);
  m_answerRow->addStretch(1);
  m_answerRow->addWidget(m_answer);
  m_answerRow->addSpacing(2);
  m_answerRow->addWidget(new Cursor, 0, Qt::AlignVCenter);
  m_answerRow->addStretch(1);
  m_column->addLayout(m_answerRow);
  m_belowAnswerIndex = m_column->count();
  m_column->addStretch(1);

  m_next = new NextButton([this] { m_onForward(); }, m_typed.isValid());
  auto* nextBox = new QVBoxLayout;
  nextBox->setContentsMargins(8, 8, 8, 8);
  nextBox->addWidget(m_next);
  m_column->addLayout(nextBox);

  Keyboard::Actions actions;
  actions.onDigit = [this](int digit) { apply(m_typed.typeDigit(digit)); };
  actions.onBackspace = [this] { apply(m_typed.deleteLast()); };
  actions.onDecimal = [this] { apply(m_typed.typeDecimalSeparator()); };
  actions.onForward = [this] { m_next->press(); };
  m_keyboard = new Keyboard(std::move(actions), kind == TypedNumberText::Kind::price,
                            digitLabelsOf(m_typed), m_typed.decimalSeparator());
  auto* keyboardBox = new QVBoxLayout;
  keyboardBox->setContentsMargins(8, 0, 8, 8);
  keyboardBox->addWidget(m_keyboard);
  m_column->addLayout(keyboardBox);

  new OverlayBackButton(this, std::move(onBack));
}

int TypedNumberPage::answerTextIndex() const { return m_answerRow->indexOf(m_answer); }

void TypedNumberPage::addBelowAnswer(QWidget* widget) {
  m_column->insertWidget(m_belowAnswerIndex++, widget, 0, Qt::AlignHCenter);
}

void TypedNumberPage::setForward(std::function<void()> onForward) {
  m_onForward = std::move(onForward);
}

void TypedNumberPage::retranslate(const AppLocalizations& texts) { m_title->setText(title(texts)); }

void TypedNumberPage::apply(bool accepted) {
  if (!accepted) return;
  m_answer->setText(m_typed.text());
  m_next->setNextEnabled(m_typed.isValid());
  if (m_onUpdate) m_onUpdate(m_typed.value());
}

#include "moc_typed_number_page.cpp"
