#include "quitter/usecase/course/data/course_library.h"

#include <gtest/gtest.h>

#include <QSet>

#include "quitter/usecase/course/data/course_content_reader.h"
#include "quitter/usecase/course/data/course_test_support.h"

namespace {

struct ShippedModule {
  const char* slug;
  QStringList pills;
};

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
  ASSERT_EQ(course.modules.size(), kShippedEnglishModules.size());
  for (int m = 0; m < course.modules.size(); ++m) {
    const ModuleData& module = course.modules[m];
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
  QStringList scales;
  for (const ContentBlock& block : blocks) {
    EXPECT_TRUE(allowed.contains(block.type)) << block.text.toStdString();
    if (block.type == ContentBlockType::scale) scales.append(block.text);
    if (block.type == ContentBlockType::list) {
      ASSERT_TRUE(block.items.has_value());
      EXPECT_FALSE(block.items->isEmpty());
    } else if (block.type != ContentBlockType::scale) {
      EXPECT_FALSE(block.text.trimmed().isEmpty());
    }
  }
  EXPECT_EQ(scales, QStringList{"0|10"});
}

TEST(CourseLibraryTest, UnknownCodeReadsEnglishElseTheFirstCourse) {
  const CourseLibrary withEnglish({smallCourse("ca"), smallCourse("en"), smallCourse("fr")});
  EXPECT_EQ(withEnglish.getCourseDataForLanguage("fr").languageCode, "fr");
  EXPECT_EQ(withEnglish.getCourseDataForLanguage("th").languageCode, "en");
  EXPECT_FALSE(withEnglish.hasCourseDataForLanguage("fr_CA"));

  const CourseLibrary withoutEnglish({smallCourse("ca"), smallCourse("fr")});
  EXPECT_EQ(withoutEnglish.getCourseDataForLanguage("th").languageCode, "ca");
}

TEST(CourseContentReaderTest, RefusesFilesWithoutTheStructure) {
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
  ASSERT_EQ(list.items->size(), 2);
  EXPECT_EQ(list.items->at(0).blocks.at(0).text, "first");
  EXPECT_TRUE(list.items->at(1).blocks.isEmpty());
}
