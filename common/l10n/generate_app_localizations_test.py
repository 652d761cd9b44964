#!/usr/bin/env python3
"""The message data checks: each fault in a locale's data stops the generation with its reason."""

import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).with_name("generate_app_localizations.py")

PLACEHOLDERS = {"greeting": {"nick": "text"}, "time_day": {"count": "plural"}}
ENGLISH = {
    "greeting": "Hello {nick}!",
    "terms": "Read the *Terms*\nnow",
    "time_day": {"one": "{count} day", "other": "{count} days"},
}
GERMAN = {
    "greeting": "Hallo {nick}!",
    "terms": "Lies die *Bedingungen*\njetzt",
    "time_day": {"one": "{count} Tag", "other": "{count} Tage"},
}


def run_generator(files, partial=True):
    with tempfile.TemporaryDirectory() as tmp:
        data = Path(tmp) / "data"
        data.mkdir()
        for name, content in files.items():
            (data / name).write_text(json.dumps(content, ensure_ascii=False), encoding="utf-8")
        out = Path(tmp) / "out"
        command = [sys.executable, str(GENERATOR)] + (["--partial"] if partial else [])
        result = subprocess.run(command + [str(data), str(out)],
                                capture_output=True, text=True)
        generated = {p.name: p.read_text(encoding="utf-8") for p in out.glob("*")} if out.exists() else {}
        return result, generated


def with_german(**changes):
    german = {**GERMAN, **changes}
    return {"message_placeholders.json": PLACEHOLDERS, "messages_en.json": ENGLISH,
            "messages_de.json": {k: v for k, v in german.items() if v is not None}}


class GeneratorChecksTest(unittest.TestCase):
    def test_faulty_data_fails_with_its_reason(self):
        cases = [
            ("missing key", with_german(terms=None), "missing keys: ['terms']"),
            ("key English lacks", with_german(farewell="Tschüss"), "keys that English lacks"),
            ("placeholder dropped", with_german(greeting="Hallo!"), "placeholders differ"),
            ("placeholder doubled", with_german(greeting="{nick} {nick}"), "placeholders differ"),
            ("unknown placeholder", with_german(greeting="Hallo {name}!"), "unknown placeholders"),
            ("stray brace", with_german(greeting="Hallo {nick}! }"), "brace outside"),
            ("asterisks", with_german(terms="Lies die Bedingungen\njetzt"), "asterisks or line breaks"),
            ("line breaks", with_german(terms="Lies die *Bedingungen* jetzt"), "asterisks or line breaks"),
            ("direction mark", with_german(greeting="\u200fHallo {nick}!"), "direction mark U+200F"),
            ("isolate", with_german(greeting="\u2068Hallo {nick}!"), "direction mark U+2068"),
            ("other digits", with_german(terms="Lies \u0663 *Bedingungen*\njetzt"), "outside 0-9"),
            ("control character", with_german(greeting="Hallo\t{nick}!"), "control character"),
            ("empty text", with_german(greeting=""), "empty text"),
            ("plural as text", with_german(time_day="{count} Tage"), "expected plural forms"),
            ("text as plural", with_german(greeting={"other": "Hallo {nick}"}), "expected a text"),
            ("form the language lacks", with_german(time_day={"one": "{count} Tag", "few": "{count} Tage",
                                                             "other": "{count} Tage"}), "plural forms"),
            ("no other form", with_german(time_day={"one": "{count} Tag"}), "plural forms"),
            ("count left out of other", with_german(time_day={"one": "{count} Tag", "other": "Tage"}),
             "count is not shown"),
            ("count twice", with_german(time_day={"one": "{count} Tag", "other": "{count} Tage {count}"}),
             "count is not shown"),
        ]
        for name, files, reason in cases:
            with self.subTest(name):
                result, _ = run_generator(files)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stderr)

    def test_listed_markup_difference_is_accepted(self):
        result, _ = run_generator(with_german(**{"terms": "Lies die *Bedingungen* jetzt",
                                                "@@markup_differences": ["terms"]}))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_one_form_may_leave_the_count_out(self):
        result, _ = run_generator(with_german(time_day={"one": "ein Tag", "other": "{count} Tage"}))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_one_form_shows_the_count_where_it_also_serves_21(self):
        russian = {**GERMAN, "time_day": {"one": "целый день", "few": "{count} дня",
                                          "many": "{count} дней", "other": "{count} дня"}}
        files = {"message_placeholders.json": PLACEHOLDERS, "messages_en.json": ENGLISH,
                 "messages_ru.json": russian}
        result, _ = run_generator(files)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("time_day.one: the count is not shown as in English (this form also serves 21",
                      result.stderr)
        russian["time_day"] = {**russian["time_day"], "one": "{count} день"}
        result, _ = run_generator(files)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_locale_forms_follow_its_language(self):
        files = {"message_placeholders.json": PLACEHOLDERS, "messages_en.json": ENGLISH,
                 "messages_cs.json": {**GERMAN, "time_day": {"one": "{count} den", "few": "{count} dny",
                                                             "other": "{count} dní"}}}
        result, _ = run_generator(files)
        self.assertEqual(result.returncode, 0, result.stderr)
        files["messages_cs.json"]["time_day"] = {"one": "{count} den", "other": "{count} dní"}
        result, _ = run_generator(files)
        self.assertNotEqual(result.returncode, 0)

    def test_regional_file_holds_only_its_differences(self):
        files = {"message_placeholders.json": PLACEHOLDERS, "messages_en.json": ENGLISH,
                 "messages_pt.json": {**GERMAN, "greeting": "Olá {nick}!"},
                 "messages_pt_BR.json": {"greeting": "Oi {nick}!"}}
        result, generated = run_generator(files)
        self.assertEqual(result.returncode, 0, result.stderr)
        source = generated["app_localizations_pt.cpp"]
        self.assertIn('u"Oi \\u0001!"', source)
        # Keys without a Brazilian text answer the Portuguese one.
        self.assertIn("kPtTexts[1],", source)
        self.assertNotIn("kMessagesEn", source)
        files["messages_pt_BR.json"] = {"farewell": "Tchau"}
        result, _ = run_generator(files)
        self.assertIn("keys that English lacks", result.stderr)

    def test_locale_without_data_answers_in_english(self):
        result, generated = run_generator(with_german())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('AppLocalizationsJa() : AppLocalizations(QStringLiteral("ja"), kMessagesEn)',
                      generated["app_localizations_ja.cpp"])
        self.assertIn('AppLocalizationsDe() : AppLocalizations(QStringLiteral("de"), kMessagesDe)',
                      generated["app_localizations_de.cpp"])
        self.assertIn("ja", result.stdout)
        self.assertNotIn(" de,", result.stdout)

    def test_without_partial_a_locale_without_data_fails(self):
        result, _ = run_generator(with_german(), partial=False)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("messages_ar.json: missing", result.stderr)

    def test_data_of_an_unsupported_locale_fails(self):
        files = with_german()
        files["messages_sv.json"] = GERMAN
        result, _ = run_generator(files)
        self.assertIn("messages_sv.json", result.stderr)

    def test_placeholders_of_a_key_without_text_fail(self):
        files = with_german()
        files["message_placeholders.json"] = {**PLACEHOLDERS, "farewell": {"nick": "text"}}
        result, _ = run_generator(files)
        self.assertIn("keys without an English text", result.stderr)

    def test_unchanged_output_is_not_rewritten(self):
        with tempfile.TemporaryDirectory() as tmp:
            data, out = Path(tmp) / "data", Path(tmp) / "out"
            data.mkdir()
            for name, content in with_german().items():
                (data / name).write_text(json.dumps(content), encoding="utf-8")
            subprocess.run([sys.executable, str(GENERATOR), "--partial", str(data), str(out)], check=True,
                           capture_output=True)
            header = out / "app_localizations.h"
            before = header.stat().st_mtime_ns
            subprocess.run([sys.executable, str(GENERATOR), "--partial", str(data), str(out)], check=True,
                           capture_output=True)
            self.assertEqual(header.stat().st_mtime_ns, before)


# Russian speaks to the user with "ты"; these texts are fixed with the polite "вы" and stay so.
RUSSIAN_POLITE_TEXTS = {
    "data_tracking_ads_consent_explanation", "manage_devices_explanation",
    "new_login_notification_body", "new_login_notification_title", "preferences_join_strava_club",
    "preferences_share_app", "say_goodbye_to_velmora", "tip_stay_strong_reward_yourself",
    "tip_talk_to_someone_join_velmora_community", "user_unbanned_notification_body",
}
# "вы", "ваш..." and verbs of the polite or plural second person ("нажмите", "можете",
# "поделитесь").
RUSSIAN_POLITE_WORDS = re.compile(
    r"\b(вы|вас|вам|вами|ваш\w*|[а-яё]+(?:ите|йте|ьте|ете|ёте)(?:сь)?)\b", re.IGNORECASE)


class RussianRegisterTest(unittest.TestCase):
    def test_russian_addresses_the_user_one_way(self):
        messages = json.loads(GENERATOR.with_name("messages_ru.json").read_text(encoding="utf-8"))
        for key, value in messages.items():
            if key in RUSSIAN_POLITE_TEXTS or key.startswith("@@"):
                continue
            for text in value.values() if isinstance(value, dict) else [value]:
                with self.subTest(key=key):
                    self.assertEqual(RUSSIAN_POLITE_WORDS.findall(text), [], text)

    def test_the_polite_words_are_found(self):
        for text in ["Теперь вы с Аней друзья", "Нажмите здесь", "Вы можете", "Поделитесь",
                     "Присоединяйтесь к нам", "в вашем аккаунте"]:
            with self.subTest(text=text):
                self.assertTrue(RUSSIAN_POLITE_WORDS.search(text))
        for text in ["Нажми здесь", "Ты можешь", "Храни его в надёжном месте", "по эл. почте",
                     "бросать вместе", "на циферблате"]:
            with self.subTest(text=text):
                self.assertFalse(RUSSIAN_POLITE_WORDS.search(text))


if __name__ == "__main__":
    unittest.main()
