/*
 * Tests the shipped course files and the code that loads them. The English course is compared with
 * a fixed table, and the shipped courses are then compared with the English one, so the table
 * anchors the structure of all languages. Small made-up courses and inline JSON cover the
 * library's fallbacks and the reader's refusals. Helpers walk block trees recursively, because
 * list items hold blocks of their own.
 */
#include "quitter/usecase/course/data/course_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "quitter/usecase/course/data/course_content_reader.h"
#include "quitter/usecase/course/data/course_test_support.h"

namespace {

struct ShippedModule {
  const char* slug;
  QStringList pills;
};

// The expected slugs in reading order. "summary" appears in all three modules, so pill slugs are
// unique only within their module.
const QList<ShippedModule> kShippedEnglishModules{
    {"preparation-and-the-first-few-days",
     {"what-is-an-addiction", "why-do-you-smoke-and-why-quit",
      "what-will-you-gain-by-quitting-smoking", "preparation-or-cutting-down",
      "useful-and-positive-strategies", "quit-day", "withdrawal", "summary"}},
    {"consolidate-abstinence-and-sustain-the-change",
     {"detoxification-and-breaking-the-habit", "cognitive-restructuring", "quit-it-or-fill-it",
      "a-new-me-is-born", "false-control", "summary"}},
    {"craving-and-relapses",
     {"craving", "resources-for-cravings", "relapses", "resources-for-relapses", "full-review",
      "summary"}}};

// Adds a list block first and then the blocks of its items, at any depth. The target is not
// cleared, so one list can gather the blocks of many pills.
void collectCourseBlocks(const QList<ContentBlock>& blocks, QList<ContentBlock>& into) {
  for (const ContentBlock& block : blocks) {
    into.append(block);
    if (block.items) {
      for (const ListItem& item : *block.items) collectCourseBlocks(item.blocks, into);
    }
  }
}

}  // namespace

TEST(CourseLibraryShippedTest, EnglishCourseHasTheFixedModulesPillsIdsAndSlugs) {
  const CourseLibrary library;
  ASSERT_TRUE(library.hasCourseDataForLanguage("en"));
  const CourseData course = library.getCourseDataForLanguage("en");
  EXPECT_EQ(course.languageCode, "en");
  // Asserted and not just expected: the loop indexes the table by the course's positions, so a
  // longer course would read past its end.
  ASSERT_EQ(course.modules.size(), kShippedEnglishModules.size());
  for (int m = 0; m < course.modules.size(); ++m) {
    const ModuleData& module = course.modules[m];
    // Ids count from 1 and positions from 0, so the module at position 0 has id 1.
    EXPECT_EQ(module.id, m + 1);
    EXPECT_EQ(module.slug, kShippedEnglishModules[m].slug);
    EXPECT_FALSE(module.title.isEmpty());
    ASSERT_EQ(module.pills.size(), kShippedEnglishModules[m].pills.size()) << module.slug.toStdString();
    for (int p = 0; p < module.pills.size(); ++p) {
      EXPECT_EQ(module.pills[p].id, p + 1);
      EXPECT_EQ(module.pills[p].slug, kShippedEnglishModules[m].pills[p]);
      EXPECT_FALSE(module.pills[p].title.isEmpty());
      EXPECT_FALSE(module.pills[p].blocks.isEmpty()) << module.pills[p].slug.toStdString();
    }
  }
}

TEST(CourseLibraryShippedTest, EnglishCourseUsesOnlyTheContentKindsAndOneScale) {
  const CourseData course = CourseLibrary().getCourseDataForLanguage("en");
  const QSet<ContentBlockType> allowed{ContentBlockType::heading3, ContentBlockType::heading4,
                                       ContentBlockType::paragraph, ContentBlockType::list,
                                       ContentBlockType::blockquote, ContentBlockType::scale};
  QList<ContentBlock> blocks;
  for (const ModuleData& module : course.modules) {
    for (const PillData& pill : module.pills) collectCourseBlocks(pill.blocks, blocks);
  }
  // Collects the text of each scale, so that the last check sees how many there are as well as
  // their ranges.
  QStringList scales;
  for (const ContentBlock& block : blocks) {
    EXPECT_TRUE(allowed.contains(block.type)) << block.text.toStdString();
    if (block.type == ContentBlockType::scale) scales.append(block.text);
    if (block.type == ContentBlockType::list) {
      ASSERT_TRUE(block.items.has_value());
      // The reader accepts a list with an empty "items" array, so shipped content is checked for
      // that here.
      EXPECT_FALSE(block.items->isEmpty());
    } else if (block.type != ContentBlockType::scale) {
      // Lists are exempt because their words may all be in their items, and a scale's text is its
      // range, checked below.
      EXPECT_FALSE(block.text.trimmed().isEmpty());
    }
  }
  // Comparing the whole list means that a second scale fails just as a different range does.
  EXPECT_EQ(scales, QStringList{"0|10"});
}

TEST(CourseLibraryTest, UnknownCodeReadsEnglishElseTheFirstCourse) {
  // English stands second, so getting it for "th" cannot be mistaken for the fallback to the first
  // course.
  const CourseLibrary withEnglish({smallCourse("ca"), smallCourse("en"), smallCourse("fr")});
  EXPECT_EQ(withEnglish.getCourseDataForLanguage("fr").languageCode, "fr");
  EXPECT_EQ(withEnglish.getCourseDataForLanguage("th").languageCode, "en");
  // The check wants the exact code: having "fr" does not count as having "fr_CA".
  EXPECT_FALSE(withEnglish.hasCourseDataForLanguage("fr_CA"));

  const CourseLibrary withoutEnglish({smallCourse("ca"), smallCourse("fr")});
  EXPECT_EQ(withoutEnglish.getCourseDataForLanguage("th").languageCode, "ca");
}

TEST(CourseContentReaderTest, RefusesFilesWithoutTheStructure) {
  // In order: text that does not parse, a top-level array, a missing languageCode, an unknown
  // block type, and a list without "items". The last two are otherwise complete, so the single bad
  // block is what makes them fail.
  const char* cases[] = {
      "not json",
      "[]",
      R"({"modules": []})",
      R"({"languageCode": "en", "modules": [{"id": 1, "title": "t", "description": "d",
          "slug": "s", "pills": [{"id": 1, "title": "t", "description": "d", "slug": "p",
          "blocks": [{"type": "poem", "text": "x"}]}]}]})",
      R"({"languageCode": "en", "modules": [{"id": 1, "title": "t", "description": "d",
          "slug": "s", "pills": [{"id": 1, "title": "t", "description": "d", "slug": "p",
          "blocks": [{"type": "list", "text": ""}]}]}]})",
  };
  for (const char* json : cases) {
    EXPECT_FALSE(CourseContentReader::read(json).has_value()) << json;
  }
}

TEST(CourseContentReaderTest, ReadsNestedListItems) {
  // The empty pill description and the second item's empty "blocks" are deliberate: both keys must
  // be present, but their values may be empty.
  const auto course = CourseContentReader::read(R"({"languageCode": "en", "modules": [
      {"id": 1, "title": "T", "description": "D", "slug": "m", "pills": [
        {"id": 1, "title": "P", "description": "", "slug": "p", "blocks": [
          {"type": "list", "text": "", "items": [
            {"blocks": [{"type": "paragraph", "text": "first"}], "number": 0},
            {"blocks": [], "number": 0}]}]}]}]})");
  ASSERT_TRUE(course.has_value());
  const ContentBlock& list = course->modules[0].pills[0].blocks[0];
  EXPECT_EQ(list.type, ContentBlockType::list);
  ASSERT_TRUE(list.items.has_value());
  // An item without blocks still counts as an item and is not dropped.
  ASSERT_EQ(list.items->size(), 2);
  EXPECT_EQ(list.items->at(0).blocks.at(0).text, "first");
  EXPECT_TRUE(list.items->at(1).blocks.isEmpty());
}

namespace {

// The shape of a block tree without its words: types, list sizes and the scale's range.
QString shapeOf(const QList<ContentBlock>& blocks) {
  // A paragraph followed by a list with one paragraph item gives "4 5[(4 )] ", where 4 and 5 are
  // the enum values of paragraph and list.
  QString shape;
  for (const ContentBlock& block : blocks) {
    shape += QString::number(static_cast<int>(block.type));
    // A scale's text is data and not wording, so a translation must keep it; the range 0 to 10
    // gives "9=0|10".
    if (block.type == ContentBlockType::scale) shape += "=" + block.text;
    if (block.items) {
      shape += "[";
      // The brackets keep item borders visible: two items of one paragraph give "(4 )(4 )", one
      // item of two paragraphs gives "(4 4 )".
      for (const ListItem& item : *block.items) shape += "(" + shapeOf(item.blocks) + ")";
      shape += "]";
    }
    shape += " ";
  }
  return shape;
}

void expectBalancedEmphasis(const QString& text, const QString& where) {
  // Bold needs an opening and a closing marker, so an odd count means one is missing: "**a** b**"
  // has three.
  EXPECT_EQ(text.count("**") % 2, 0) << where.toStdString() << ": " << text.toStdString();
}

// Checks the wording that shapeOf leaves out. The label only names the module and pill in failure
// messages and stays the same through the recursion.
void expectTextsOf(const QList<ContentBlock>& blocks, const QString& where) {
  for (const ContentBlock& block : blocks) {
    if (block.type != ContentBlockType::list && block.type != ContentBlockType::scale) {
      EXPECT_FALSE(block.text.trimmed().isEmpty()) << where.toStdString();
      expectBalancedEmphasis(block.text, where);
    }
    if (block.items) {
      for (const ListItem& item : *block.items) expectTextsOf(item.blocks, where);
    }
  }
}

}  // namespace

// Every translation keeps the English modules, pills, ids and block structure, so positions,
// progress keys and reading times mean the same in every language.
TEST(CourseLibraryShippedTest, EveryShippedCourseHasTheEnglishStructureAndUsableSlugs) {
  const CourseLibrary library;
  // The folder is listed independently of the language table, so a file with a code missing from
  // the table makes the counts differ, as does one that failed to load.
  const QStringList files = QDir(":/course").entryList({"course_*.json"}, QDir::Files);
  ASSERT_EQ(library.codes().size(), files.size()) << "a shipped course file could not be read";
  const CourseData english = library.getCourseDataForLanguage("en");
  // Lower-case ASCII letters and digits in groups joined by single hyphens: "quit-day" passes,
  // while "Quit-day", "quit--day" and "-quit" fail.
  const QRegularExpression slugPattern("^[a-z0-9]+(-[a-z0-9]+)*$");
  for (const QString& code : library.codes()) {
    // The same checks run for each language, so the code is added to failures to tell them apart.
    SCOPED_TRACE(code.toStdString());
    EXPECT_TRUE(CourseLibrary::courseLanguages().contains(code));
    const CourseData course = library.getCourseDataForLanguage(code);
    // Guards the English lookups by position below. A failed assert ends the test, so later
    // languages are not checked in that run.
    ASSERT_EQ(course.modules.size(), english.modules.size());
    QSet<QString> moduleSlugs;
    for (int m = 0; m < course.modules.size(); ++m) {
      const ModuleData& module = course.modules[m];
      const ModuleData& englishModule = english.modules[m];
      EXPECT_EQ(module.id, englishModule.id);
      EXPECT_TRUE(slugPattern.match(module.slug).hasMatch()) << module.slug.toStdString();
      moduleSlugs.insert(module.slug);
      EXPECT_FALSE(module.title.trimmed().isEmpty());
      expectBalancedEmphasis(module.title + module.description, module.slug);
      ASSERT_EQ(module.pills.size(), englishModule.pills.size());
      // Made anew for each module, so a slug may recur in another module but not within this one.
      QSet<QString> pillSlugs;
      for (int p = 0; p < module.pills.size(); ++p) {
        const PillData& pill = module.pills[p];
        const QString where = QStringLiteral("%1/%2").arg(module.slug, pill.slug);
        EXPECT_EQ(pill.id, englishModule.pills[p].id);
        EXPECT_TRUE(slugPattern.match(pill.slug).hasMatch()) << where.toStdString();
        pillSlugs.insert(pill.slug);
        EXPECT_FALSE(pill.title.trimmed().isEmpty()) << where.toStdString();
        expectBalancedEmphasis(pill.title + pill.description, where);
        // Compared at the same position, so swapping two pills with different block structures
        // fails even if the module's pill count is right.
        EXPECT_EQ(shapeOf(pill.blocks), shapeOf(englishModule.pills[p].blocks)) << where.toStdString();
        expectTextsOf(pill.blocks, where);
      }
      // A set keeps one copy of a repeated slug, so it ends up smaller than the pill list when
      // there is a repeat.
      EXPECT_EQ(pillSlugs.size(), module.pills.size()) << "pill slugs repeat in " << module.slug.toStdString();
    }
    EXPECT_EQ(moduleSlugs.size(), course.modules.size()) << "module slugs repeat";
  }
}
