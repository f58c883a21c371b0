// The table of saved keys as the README shows it: the README's table is this table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "hub/saved_progress.h"

namespace wl::test {
namespace {

// Renders the code's table of saved keys as markdown and compares it with the table in the README,
// so that neither can change alone. rangeText, keysText and loadedText each make one cell,
// markdownTable joins them row by row, and readmeTable cuts the same block out of the file. The
// other tests check findSavedKey, which leads from a stored key back to its row and index.
std::string rangeText(const SavedKey& row) {
  const auto number = [](int v) {
    return v == INT_MAX ? std::string("2³¹ − 1") : v == INT_MIN ? std::string("−2³¹") : std::to_string(v);
  };
  // An empty hiEach means one upper bound for the whole row. Otherwise each element has its own: a
  // low of 0 with highs 3 and 1 would give "element by element, 0 to 3, 1".
  if (row.range.hiEach.empty()) return number(row.lo()) + " to " + number(row.range.hi);
  std::string each;
  for (int i = row.first; i < row.first + row.count(); ++i) each += (each.empty() ? "" : ", ") + number(row.hi(i));
  return "element by element, " + number(row.lo()) + " to " + each;
}

std::string keysText(const SavedKey& row) {
  const std::string first = "`" + row.key(row.first) + "`";
  // An array need not start at index 0, so the last index is first + count - 1: a first of 1 and a
  // count of 3 end at 3.
  return row.array() ? first + " to `" + row.key(row.first + row.count() - 1) + "`" : first;
}

const char* loadedText(LoadedIn when) {
  switch (when) {
    case LoadedIn::Hub: return "hub";
    case LoadedIn::Title: return "title";
    case LoadedIn::Launch: return "launch";
  }
  // Reached only by a value that no case names.
  return "";
}

/// The README's table, made from the code's.
std::string markdownTable() {
  std::ostringstream out;
  out << "| Key | Type | Default | Range | Loaded by | Written by, when |\n|---|---|---|---|---|---|\n";
  for (const SavedKey& row : kSavedProgress)
    out << "| " << keysText(row) << " | " << (row.isFlag() ? "flag" : "int") << " | " << row.fallback << " | "
        << rangeText(row) << " | " << loadedText(row.loadedIn) << " | " << row.writer
        << " |\n";
  return out.str();
}

/// The lines of the README's table: from its header line to the first line that is not a row.
std::string readmeTable() {
  // The macro must be a string literal, as it is joined to the path here. A file that does not
  // open yields an empty table, and the comparison fails.
  std::ifstream readme(WULIN_ASSETS "/../README.md");
  std::string line, table;
  bool in = false;
  while (std::getline(readme, line)) {
    if (line.starts_with("| Key | Type | Default | Range |")) in = true;
    // Tested only once the header is found, or the first line of prose would end the loop.
    if (in && !line.starts_with("|")) break;
    if (in) table += line + "\n";
  }
  return table;
}

TEST(SavedProgressTable, TheReadmeShowsEveryRowAsTheCodeHasIt) {
  // Compared as a bool so that the failure prints the table ready to paste, not two long strings.
  EXPECT_TRUE(readmeTable() == markdownTable())
      << "README.md's table of saved keys differs from src/hub/saved_progress.h; it should read:\n" << markdownTable();
}

TEST(SavedProgressTable, TheEnginesSoundSwitchStartsFromAFlagOfTheTable) {
  std::ifstream project(WULIN_ASSETS "/project.json");
  const std::string saved = nlohmann::json::parse(project)["sound_switch"]["saved"];
  const auto slot = findSavedKey(saved);
  ASSERT_TRUE(slot) << "project.json's sound switch starts from '" << saved << "', which the game does not keep";
  EXPECT_TRUE(slot->row->isFlag());
}

TEST(SavedProgressTable, AStoredKeyNamesItsRowAndElementWrittenOnlyAsTheGameWritesIt) {
  // Refused are an index past the end, a leading zero, a sign, a missing index, an index on a
  // single value and a different letter case. gk_open0 has a row of its own, apart from gk_open.
  const struct {
    const char* stored;
    const char* row;  // nullptr: no key of the game's
    int index;
  } cases[] = {{"total_gold", "total_gold", 0},        {"role_skill_lv7", "role_skill_lv", 7},
               {"role_skill_lv0", "role_skill_lv", 0}, {"gk_open0", "gk_open0", 0},
               {"gk_open3", "gk_open", 3},             {"role_skill_lv8", nullptr, 0},
               {"role_skill_lv07", nullptr, 0},        {"role_skill_lv-1", nullptr, 0},
               {"role_skill_lv", nullptr, 0},          {"total_gold0", nullptr, 0},
               {"gk_open4", nullptr, 0},               {"Total_gold", nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto slot = findSavedKey(c.stored);
    ASSERT_EQ(slot.has_value(), c.row != nullptr);
    if (!slot) continue;
    EXPECT_EQ(slot->row->name, c.row);
    EXPECT_EQ(slot->index, c.index);
    // The way back must give the stored text exactly.
    EXPECT_EQ(slot->row->key(slot->index), c.stored);
  }
}

}  // namespace
}  // namespace wl::test
