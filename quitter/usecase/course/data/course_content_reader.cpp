/*
 * Turns a course file's JSON into nested course, module, pill and block values. The helpers check
 * the JSON type of a value and throw on a mismatch, so the reading code can build its values
 * straight through without testing each step; read catches the exception and gives an empty
 * result. Blocks and list items are read by mutual recursion, so a list may hold further lists.
 */
#include "quitter/usecase/course/data/course_content_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace {

struct CourseFormatError {};

// Position equals enum value: the names must keep the order and number of ContentBlockType's
// values. "list" is at 5, the value of ContentBlockType::list.
constexpr std::array<const char*, 10> kCourseBlockTypeNames{
    "heading1", "heading2", "heading3", "heading4", "paragraph",
    "list",     "blockquote", "code",   "divider",  "scale"};

// A missing key reads as an undefined value, which fails the type check too, so absent and wrongly
// typed text both throw. An empty string is accepted.
QString courseText(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) throw CourseFormatError{};
  return value.toString();
}

int courseInteger(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble()) throw CourseFormatError{};
  return value.toInt();
}

QJsonArray courseArray(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isArray()) throw CourseFormatError{};
  return value.toArray();
}

QJsonObject courseObject(const QJsonValue& value) {
  if (!value.isObject()) throw CourseFormatError{};
  return value.toObject();
}

// Declared early because readCourseBlock needs it for the blocks inside list items.
QList<ContentBlock> readCourseBlocks(const QJsonArray& array);

ContentBlock readCourseBlock(const QJsonObject& object) {
  ContentBlock block;
  const QString type = courseText(object, "type");
  const auto found = std::find_if(kCourseBlockTypeNames.begin(), kCourseBlockTypeNames.end(),
                                  [&](const char* name) { return type == QLatin1String(name); });
  if (found == kCourseBlockTypeNames.end()) throw CourseFormatError{};
  block.type = static_cast<ContentBlockType>(found - kCourseBlockTypeNames.begin());
  // Text may be left out, but if the key is there it must hold a string.
  block.text = object.contains("text") ? courseText(object, "text") : QString();
  // A list must have an "items" array, though it may be empty; on other types "items" is ignored.
  if (block.type == ContentBlockType::list) {
    QList<ListItem> items;
    for (const QJsonValue& value : courseArray(object, "items")) {
      const QJsonObject item = courseObject(value);
      items.append(ListItem{readCourseBlocks(courseArray(item, "blocks")),
                            item.value("number").toInt()});
    }
    block.items = items;
  }
  return block;
}

QList<ContentBlock> readCourseBlocks(const QJsonArray& array) {
  QList<ContentBlock> blocks;
  for (const QJsonValue& value : array) blocks.append(readCourseBlock(courseObject(value)));
  return blocks;
}

}  // namespace

std::optional<CourseData> CourseContentReader::read(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // A top-level array such as [] parses without error, so the object check is needed as well.
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  try {
    const QJsonObject root = document.object();
    CourseData course{courseText(root, "languageCode"), {}};
    for (const QJsonValue& moduleValue : courseArray(root, "modules")) {
      const QJsonObject module = courseObject(moduleValue);
      ModuleData moduleData{courseInteger(module, "id"), courseText(module, "title"),
                            courseText(module, "description"), courseText(module, "slug"), {}};
      for (const QJsonValue& pillValue : courseArray(module, "pills")) {
        const QJsonObject pill = courseObject(pillValue);
        moduleData.pills.append(PillData{courseInteger(pill, "id"), courseText(pill, "title"),
                                         courseText(pill, "description"),
                                         courseText(pill, "slug"),
                                         readCourseBlocks(courseArray(pill, "blocks"))});
      }
      course.modules.append(moduleData);
    }
    return course;
  } catch (const CourseFormatError&) {
    // The partly filled course is lost as the exception unwinds, so one bad block refuses the
    // whole file.
    return std::nullopt;
  }
}
