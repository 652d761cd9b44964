#!/usr/bin/env python3
"""Generates the message catalogue (AppLocalizations and one class per locale) from the message
data in this folder, after checking the data. Any fault in the data fails the build.

Usage: generate_app_localizations.py [--partial] <data folder> <output folder>

Data:
  message_placeholders.json  the parameters of every message that takes values, in order:
                             {"key": {"name": "text" | "int" | "plural" | "plural grouped"}}
  messages_<locale>.json     one per locale: {"key": "text" | {"one": ..., "other": ...}};
                             "@@markup_differences" lists keys whose asterisks or line breaks
                             may differ from English. English defines the key set; a regional
                             file holds only the keys that differ from its language.
Every supported locale needs its data file; with --partial (the checks' own tests, which use a
few locales) a locale without one answers in English.
"""

import json
import keyword
import re
import sys
import unicodedata
from pathlib import Path

# The supported locales, in the order the app lists them, with the locale each one inherits from.
LOCALES = [
    ("ar", None), ("ca", None), ("cs", None), ("da", None), ("de", None), ("el", None),
    ("en", None), ("es", None), ("fr", None), ("he", None), ("hi", None), ("hu", None),
    ("id", None), ("it", None), ("ja", None), ("ko", None), ("nl", None), ("pl", None),
    ("pt", None), ("pt_BR", "pt"), ("ro", None), ("ru", None), ("sk", None), ("th", None),
    ("tr", None), ("uk", None), ("vi", None), ("zh", None), ("zh_HK", "zh"), ("zh_TW", "zh"),
]
LANGUAGES = [code for code, parent in LOCALES if parent is None]

# The sets of plural forms that a locale's plural messages may define.
ONE_OTHER = {"one", "other"}
PLURAL_FORM_SETS = {
    "en": [ONE_OTHER],
    "ar": [{"zero", "one", "two", "few", "many", "other"}],
    "he": [{"one", "two", "other"}],
    "hi": [ONE_OTHER], "el": [ONE_OTHER], "da": [ONE_OTHER], "de": [ONE_OTHER],
    "es": [ONE_OTHER], "hu": [ONE_OTHER], "it": [ONE_OTHER], "nl": [ONE_OTHER],
    "tr": [ONE_OTHER], "pt": [ONE_OTHER],
    "ca": [ONE_OTHER, {"one", "many", "other"}],
    "fr": [ONE_OTHER, {"one", "many", "other"}],
    "cs": [{"one", "few", "other"}],
    "id": [ONE_OTHER, {"other"}], "ja": [ONE_OTHER, {"other"}], "ko": [ONE_OTHER, {"other"}],
    "vi": [ONE_OTHER, {"other"}], "zh": [ONE_OTHER, {"other"}],
    "pl": [{"one", "few", "many", "other"}], "ru": [{"one", "few", "many", "other"}],
    "uk": [{"one", "few", "many", "other"}],
    "ro": [{"one", "few", "other"}],
    "sk": [{"one", "few", "other"}, {"one", "few", "many", "other"}],
    "th": [{"other"}],
}
PLURAL_FORMS = ["zero", "one", "two", "few", "many", "other"]
EXACT_FORMS = {"zero", "one", "two"}  # chosen by an exact count; may leave the count out
# Languages whose one category also holds 21, 31, 101...: their one form serves those counts too,
# so it shows the count as the other forms do.
ONE_HOLDS_MORE_THAN_1 = {"ru", "uk"}
PARAMETER_TYPES = {"text", "int", "plural", "plural grouped"}
DIRECTION_MARKS = {0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)}
PLACEHOLDER = re.compile(r"\{([A-Za-z][A-Za-z0-9]*)\}")
CPP_RESERVED = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
    "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export",
    "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
    "private", "protected", "public", "register", "reinterpret_cast", "requires", "return",
    "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor",
    "xor_eq", "signals", "slots", "emit", "foreach", "forever", "localeName", "of",
    "supportedLocales", "isSupported",
}


class DataError(Exception):
    pass


def class_name(code):
    return "AppLocalizations" + "".join(part.capitalize() for part in code.split("_"))


def language_of(code):
    return code.split("_")[0]


class Message:
    def __init__(self, key, parameters):
        self.key = key
        self.parameters = parameters  # [(name, type)]
        self.names = [name for name, _ in parameters]
        self.count = next((name for name, kind in parameters if kind.startswith("plural")), None)
        self.grouped = any(kind == "plural grouped" for _, kind in parameters)

    @property
    def is_plural(self):
        return self.count is not None

    def declaration(self, scope=""):
        params = ", ".join(f"{cpp_type(kind)} {name}" for name, kind in self.parameters)
        return f"QString {scope}{self.key}({params}) const"


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as e:
        raise DataError(f"{path.name}: {e}")


def load_schema(data_dir, english):
    raw = load_json(data_dir / "message_placeholders.json")
    messages = {}
    for key in english:
        if key.startswith("@@"):
            continue
        if key in CPP_RESERVED or keyword.iskeyword(key) or not re.fullmatch(r"[a-z][a-z0-9_]*", key):
            raise DataError(f"messages_en.json: {key}: not usable as a message key")
        parameters = list(raw.pop(key, {}).items())
        for name, kind in parameters:
            if kind not in PARAMETER_TYPES:
                raise DataError(f"message_placeholders.json: {key}.{name}: unknown type {kind!r}")
            if name in CPP_RESERVED or not re.fullmatch(r"[a-z][A-Za-z0-9]*", name):
                raise DataError(f"message_placeholders.json: {key}.{name}: not usable as a name")
        if sum(kind.startswith("plural") for _, kind in parameters) > 1:
            raise DataError(f"message_placeholders.json: {key}: more than one plural count")
        if len(parameters) > 6:
            raise DataError(f"message_placeholders.json: {key}: more than six parameters")
        messages[key] = Message(key, parameters)
    if raw:
        raise DataError(f"message_placeholders.json: keys without an English text: {sorted(raw)}")
    return messages


def check_characters(where, text):
    if not text:
        raise DataError(f"{where}: empty text")
    for ch in text:
        cp = ord(ch)
        if cp in DIRECTION_MARKS:
            raise DataError(f"{where}: direction mark U+{cp:04X}")
        if unicodedata.category(ch) == "Nd" and not "0" <= ch <= "9":
            raise DataError(f"{where}: digit {ch!r} outside 0-9")
        if (cp < 0x20 and ch != "\n") or cp == 0x7F or 0xD800 <= cp <= 0xDFFF:
            raise DataError(f"{where}: control character U+{cp:04X}")
    stripped = PLACEHOLDER.sub("", text)
    if "{" in stripped or "}" in stripped:
        raise DataError(f"{where}: brace outside a placeholder")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def markup(text):
    return text.count("*"), text.count("\n")


def check_locale(code, texts, messages, english, regional):
    name = f"messages_{code}.json"
    differences = texts.pop("@@markup_differences", [])
    unknown_meta = [k for k in texts if k.startswith("@@")]
    if unknown_meta:
        raise DataError(f"{name}: unknown entries {unknown_meta}")
    if not isinstance(differences, list) or any(k not in messages for k in differences):
        raise DataError(f"{name}: @@markup_differences must list message keys")
    extra = sorted(set(texts) - set(messages))
    if extra:
        raise DataError(f"{name}: keys that English lacks: {extra}")
    if not regional:
        missing = sorted(set(messages) - set(texts))
        if missing:
            raise DataError(f"{name}: missing keys: {missing}")
    language = language_of(code)
    form_sets = PLURAL_FORM_SETS[language]
    exact_forms = EXACT_FORMS - {"one"} if language in ONE_HOLDS_MORE_THAN_1 else EXACT_FORMS
    for key, value in texts.items():
        message = messages[key]
        where = f"{name}: {key}"
        if message.is_plural:
            check_plural(where, value, message, english[key], form_sets, exact_forms,
                         key in differences)
        else:
            if not isinstance(value, str):
                raise DataError(f"{where}: expected a text")
            check_characters(where, value)
            unknown = set(placeholders(value)) - set(message.names)
            if unknown:
                raise DataError(f"{where}: unknown placeholders {sorted(unknown)}")
            if placeholders(value) != placeholders(english[key]):
                raise DataError(f"{where}: placeholders differ from English")
            if key not in differences and markup(value) != markup(english[key]):
                raise DataError(f"{where}: asterisks or line breaks differ from English")


def check_plural(where, forms, message, english_forms, form_sets, exact_forms, markup_may_differ):
    if not isinstance(forms, dict) or not all(isinstance(v, str) for v in forms.values()):
        raise DataError(f"{where}: expected plural forms")
    if set(forms) not in form_sets:
        raise DataError(f"{where}: plural forms {sorted(forms)} not among {[sorted(s) for s in form_sets]}")
    english_other = english_forms["other"]
    others = [n for n in placeholders(english_other) if n != message.count]
    count_shown = message.count in placeholders(english_other)
    for form, text in forms.items():
        form_where = f"{where}.{form}"
        check_characters(form_where, text)
        used = placeholders(text)
        unknown = set(used) - set(message.names)
        if unknown:
            raise DataError(f"{form_where}: unknown placeholders {sorted(unknown)}")
        if [n for n in used if n != message.count] != others:
            raise DataError(f"{form_where}: placeholders differ from English")
        count_uses = used.count(message.count)
        if count_uses > 1 or (form not in exact_forms and count_uses != int(count_shown)):
            hint = " (this form also serves 21, 31, 101...)" if form in EXACT_FORMS - exact_forms else ""
            raise DataError(f"{form_where}: the count is not shown as in English{hint}")
        if not markup_may_differ and markup(text) != markup(english_other):
            raise DataError(f"{form_where}: asterisks or line breaks differ from English")


def cpp_literal(text, names):
    """A u"" literal; placeholder i becomes the code unit i + 1."""
    out = []
    pos = 0
    for m in PLACEHOLDER.finditer(text):
        out.append(escape(text[pos:m.start()]))
        out.append("\\u%04X" % (names.index(m.group(1)) + 1))
        pos = m.end()
    out.append(escape(text[pos:]))
    return 'u"' + "".join(out) + '"'


def escape(text):
    out = []
    for ch in text:
        cp = ord(ch)
        if ch == "\n":
            out.append("\\n")
        elif ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= cp < 0x7F:
            out.append(ch)
        elif cp <= 0xFFFF:
            out.append("\\u%04X" % cp)
        else:
            out.append("\\U%08X" % cp)
    return "".join(out)


def cpp_type(kind):
    return "const QString&" if kind == "text" else "qint64"


def write_if_changed(path, content):
    if path.exists() and path.read_text(encoding="utf-8") == content:
        return
    path.write_text(content, encoding="utf-8")


HEADER_NOTE = "// Generated from common/l10n/messages_*.json by generate_app_localizations.py. Do not edit.\n"


def generate_base_header(messages):
    lines = [HEADER_NOTE, "#pragma once\n",
             "#include <QList>", "#include <QString>", "#include <memory>\n",
             '#include "common/l10n/locale.h"', '#include "common/l10n/message_catalogue.h"\n',
             "class QWidget;\n",
             "// The texts of one locale: one accessor per message key. Made by lookupAppLocalizations;",
             "// widgets reach the app's catalogue through of().",
             "class AppLocalizations {",
             " public:",
             "  virtual ~AppLocalizations();",
             "  AppLocalizations(const AppLocalizations&) = delete;",
             "  AppLocalizations& operator=(const AppLocalizations&) = delete;\n",
             "  // The catalogue of the widget's scope, or null when the scope has none.",
             "  static const AppLocalizations* of(const QWidget* widget);",
             "  // The locales with a catalogue, in the order the app lists them.",
             "  static const QList<Locale>& supportedLocales();",
             "  // Whether a catalogue exists for the locale's language (script and country do not count).",
             "  static bool isSupported(const Locale& locale);\n",
             "  // The catalogue's own locale: its plural rules and number format.",
             "  const QString& localeName() const { return m_catalogue.localeName(); }\n"]
    lines += [f"  {message.declaration()};" for message in messages.values()]
    lines += ["\n protected:",
              "  AppLocalizations(const QString& localeName, const MessageTable& table);\n",
              " private:",
              "  MessageCatalogue m_catalogue;",
              "};\n",
              "// A new catalogue for the locale: language and country first, then the language alone.",
              "// Throws std::invalid_argument for a language without a catalogue.",
              "std::unique_ptr<AppLocalizations> lookupAppLocalizations(const Locale& locale);\n"]
    return "\n".join(lines)


def generate_base_source(messages, text_index, plural_index):
    lines = [HEADER_NOTE, '#include "common/generated/app_localizations.h"\n',
             "#include <stdexcept>\n"]
    lines += [f'#include "common/generated/app_localizations_{lang}.h"' for lang in LANGUAGES]
    lines += ['#include "common/scope/app_scope.h"\n',
              "AppLocalizations::AppLocalizations(const QString& localeName, const MessageTable& table)",
              "    : m_catalogue(localeName, table) {}\n",
              "AppLocalizations::~AppLocalizations() = default;\n",
              "const AppLocalizations* AppLocalizations::of(const QWidget* widget) {",
              "  return AppScope::of(widget)->localizations();",
              "}\n",
              "const QList<Locale>& AppLocalizations::supportedLocales() {",
              "  static const QList<Locale> locales{"]
    for code, _ in LOCALES:
        parts = code.split("_")
        country = f'QStringLiteral("{parts[1]}")' if len(parts) > 1 else "{}"
        lines.append(f'      Locale{{QStringLiteral("{parts[0]}"), {{}}, {country}}},')
    lines += ["  };", "  return locales;", "}\n",
              "bool AppLocalizations::isSupported(const Locale& locale) {",
              "  static const QStringList languages{",
              "      " + ", ".join(f'QStringLiteral("{l}")' for l in LANGUAGES) + "};",
              "  return languages.contains(locale.canonicalLanguageCode());",
              "}\n",
              "std::unique_ptr<AppLocalizations> lookupAppLocalizations(const Locale& locale) {",
              "  const QString language = locale.canonicalLanguageCode();",
              "  const QString country = locale.canonicalCountryCode();"]
    for code, parent in LOCALES:
        if parent:
            lang, country = code.split("_")
            lines.append(f'  if (language == u"{lang}" && country == u"{country}") return std::make_unique<{class_name(code)}>();')
    for lang in LANGUAGES:
        lines.append(f'  if (language == u"{lang}") return std::make_unique<{class_name(lang)}>();')
    lines += ["  throw std::invalid_argument(",
              '      ("AppLocalizations.delegate failed to load unsupported locale \\"" + locale.toString() +',
              '       "\\". This is likely an issue with the localizations generation tool. Please file an "',
              '       "issue on GitHub with a reproducible sample app and the gen-l10n configuration that "',
              '       "was used.")',
              "          .toStdString());",
              "}\n"]
    for key, message in messages.items():
        lines.append(message.declaration("AppLocalizations::") + " {")
        if not message.parameters:
            lines.append(f"  return m_catalogue.text({text_index[key]});")
        elif not message.is_plural:
            args = ", ".join(arg_expr(name, kind) for name, kind in message.parameters)
            lines.append(f"  return m_catalogue.format({text_index[key]}, {{{args}}});")
        else:
            args = ", ".join("{}" if kind.startswith("plural") else arg_expr(name, kind)
                             for name, kind in message.parameters)
            position = message.names.index(message.count)
            grouping = "CountStyle::grouped" if message.grouped else "CountStyle::plain"
            lines.append(f"  return m_catalogue.plural({plural_index[key]}, {message.count}, {position}, "
                         f"{grouping}, {{{args}}});")
        lines.append("}\n")
    return "\n".join(lines)


def arg_expr(name, kind):
    return name if kind == "text" else f"QString::number({name})"


def generate_language(lang, tables, messages, text_keys, plural_keys):
    codes = [code for code, parent in LOCALES if code == lang or parent == lang]
    header = [HEADER_NOTE, "#pragma once\n", '#include "common/generated/app_localizations.h"\n']
    for code in codes:
        parent = dict(LOCALES)[code]
        base = class_name(parent) if parent else "AppLocalizations"
        header += [f"class {class_name(code)} : public {base} {{",
                   " public:",
                   f"  {class_name(code)}();"]
        if not parent and len(codes) > 1:
            header += ["\n protected:",
                       f"  {class_name(code)}(const QString& localeName, const MessageTable& table);"]
        header += ["};\n"]
    source = [HEADER_NOTE, f'#include "common/generated/app_localizations_{lang}.h"\n',
              '#include "common/generated/app_localizations_tables.h"\n']
    own_tables = [code for code in codes if code in tables]
    if own_tables:
        source.append("namespace {\n")
    for code in codes:
        if code not in tables:
            continue
        ident = code.replace("_", "")
        parent = dict(LOCALES)[code]
        texts, own = tables[code]
        source.append(f"constexpr std::u16string_view k{ident.capitalize()}Texts[] = {{")
        for i, key in enumerate(text_keys):
            if parent and key not in own:
                source.append(f"    k{parent.capitalize()}Texts[{i}],")
            else:
                source.append(f"    {cpp_literal(texts[key], messages[key].names)},")
        source.append("};\n")
        source.append(f"constexpr PluralForms k{ident.capitalize()}Plurals[] = {{")
        for i, key in enumerate(plural_keys):
            if parent and key not in own:
                source.append(f"    k{parent.capitalize()}Plurals[{i}],")
                continue
            forms = texts[key]
            cells = ", ".join(cpp_literal(forms[f], messages[key].names) if f in forms else "{}"
                              for f in PLURAL_FORMS)
            source.append(f"    {{{cells}}},")
        source.append("};\n")
    if own_tables:
        source.append("}  // namespace\n")
    for code in codes:
        ident = code.replace("_", "").capitalize()
        if code in tables:
            source.append(f"const MessageTable kMessages{ident}{{k{ident}Texts, k{ident}Plurals}};\n")
    for code in codes:
        parent = dict(LOCALES)[code]
        table = table_name(code, tables)
        base = class_name(parent) if parent else "AppLocalizations"
        source.append(f'{class_name(code)}::{class_name(code)}() : {base}(QStringLiteral("{code}"), {table}) {{}}\n')
        if not parent and len(codes) > 1:
            source.append(f"{class_name(code)}::{class_name(code)}(const QString& localeName, "
                          "const MessageTable& table)")
            source.append(f"    : AppLocalizations(localeName, table) {{}}\n")
    return "\n".join(header), "\n".join(source)


def table_name(code, tables):
    """The table a locale answers from: its own, else its language's, else English."""
    while code not in tables:
        code = dict(LOCALES)[code] or "en"
    return "kMessages" + code.replace("_", "").capitalize()


def generate_tables_header(tables, text_keys, plural_keys):
    lines = [HEADER_NOTE, "#pragma once\n", "#include <array>", "#include <string_view>\n",
             '#include "common/l10n/message_catalogue.h"\n']
    lines += [f"extern const MessageTable kMessages{code.replace('_', '').capitalize()};"
              for code, _ in LOCALES if code in tables]
    lines += ["\n// The message keys in the order of a table's texts and of its plural forms."]
    for name, keys in (("kMessageTextKeys", text_keys), ("kMessagePluralKeys", plural_keys)):
        lines.append(f"inline constexpr std::array<std::string_view, {len(keys)}> {name}{{")
        lines += [f'    "{key}",' for key in keys]
        lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    arguments = sys.argv[1:]
    partial = "--partial" in arguments
    if partial:
        arguments.remove("--partial")
    if len(arguments) != 2:
        sys.exit(__doc__)
    data_dir, out_dir = Path(arguments[0]), Path(arguments[1])
    try:
        english = load_json(data_dir / "messages_en.json")
        english.pop("@@markup_differences", None)
        messages = load_schema(data_dir, english)
        check_locale("en", dict(english), messages, english, regional=False)
        tables = {"en": (english, set(english))}
        for code, parent in LOCALES:
            path = data_dir / f"messages_{code}.json"
            if code == "en":
                continue
            if not path.exists():
                if partial:
                    continue
                raise DataError(f"messages_{code}.json: missing; every supported locale needs its texts")
            texts = load_json(path)
            check_locale(code, texts, messages, english, regional=parent is not None)
            own = set(texts)
            if parent:
                base = tables.get(parent, tables["en"])[0]
                texts = {**base, **texts}
            tables[code] = (texts, own)
        known = {f"messages_{code}.json" for code, _ in LOCALES}
        strays = sorted(p.name for p in data_dir.glob("messages_*.json") if p.name not in known)
        if strays:
            raise DataError(f"data files of no supported locale: {strays}")
    except DataError as e:
        sys.exit(f"message catalogue: {e}")

    # A regional table built on a pending language inherits English: give it its own copy.
    for code, parent in LOCALES:
        if parent and code in tables and parent not in tables:
            texts, own = tables[code]
            tables[code] = (texts, set(texts))

    pending = [code for code, _ in LOCALES if code not in tables]
    text_keys = [k for k, m in messages.items() if not m.is_plural]
    plural_keys = [k for k, m in messages.items() if m.is_plural]
    text_index = {k: i for i, k in enumerate(text_keys)}
    plural_index = {k: i for i, k in enumerate(plural_keys)}

    out_dir.mkdir(parents=True, exist_ok=True)
    write_if_changed(out_dir / "app_localizations.h", generate_base_header(messages))
    write_if_changed(out_dir / "app_localizations.cpp",
                     generate_base_source(messages, text_index, plural_index))
    write_if_changed(out_dir / "app_localizations_tables.h",
                     generate_tables_header(tables, text_keys, plural_keys))
    for lang in LANGUAGES:
        header, source = generate_language(lang, tables, messages, text_keys, plural_keys)
        write_if_changed(out_dir / f"app_localizations_{lang}.h", header)
        write_if_changed(out_dir / f"app_localizations_{lang}.cpp", source)
    if pending:
        print(f"message catalogue: answering in English until their texts arrive: {', '.join(pending)}")


if __name__ == "__main__":
    main()
