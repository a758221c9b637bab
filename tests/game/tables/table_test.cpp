/*
 * Tests the generic keyed table on small made-up rows: when it builds, how it walks, and what a
 * lookup does with missing, odd or duplicate keys. Each test creates its own Table from a name for
 * error messages, a pointer to the key member and a function that returns the rows. SampleRows
 * counts its calls in g_builds, which shows when the building happens.
 */
#include "game/tables/table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Class_Sample {
  double key = 0;
  std::string text;
};

// Shared by the tests and not reset, so a test has to compare it with the value it read at its
// start.
int g_builds = 0;

std::vector<Class_Sample> SampleRows() {
  ++g_builds;
  // The keys are out of order on purpose, so that listed order and key order can be told apart.
  return {{30, "thirty"}, {10, "ten"}, {20, "twenty"}};
}

std::vector<Class_Sample> DuplicateRows() {
  return {{1, "a"}, {2, "b"}, {1, "c"}};
}

}  // namespace

TEST(TablePattern, BuildsOnFirstUseOnlyOnce) {
  int before = g_builds;
  const Table<Class_Sample> sample{"Sample", &Class_Sample::key, &SampleRows};
  EXPECT_EQ(g_builds, before);  // declaring the table builds nothing
  EXPECT_EQ(sample.Count(), 3u);
  EXPECT_EQ(sample.Get(20).text, "twenty");
  EXPECT_TRUE(sample.Contains(10));
  // Count, Get and Contains together cost one build.
  EXPECT_EQ(g_builds, before + 1);
}

TEST(TablePattern, WalksRowsInListedOrderNotKeyOrder) {
  const Table<Class_Sample> sample{"Sample", &Class_Sample::key, &SampleRows};
  std::vector<double> keys;
  for (const Class_Sample& row : sample) keys.push_back(row.key);
  EXPECT_EQ(keys, (std::vector<double>{30, 10, 20}));
}

TEST(TablePattern, MissingKeyIsAnErrorNamingTableAndKey) {
  const Table<Class_Sample> sample{"Sample", &Class_Sample::key, &SampleRows};
  struct Case {
    double key;
    const char* message;
  };
  // Whole keys appear in the message without decimals, and 10.5 keeps its fraction.
  for (const Case& c :
       {Case{-1, "table Sample has no row with key -1"}, Case{15, "table Sample has no row with key 15"},
        Case{10.5, "table Sample has no row with key 10.5"}}) {
    EXPECT_FALSE(sample.Contains(c.key));
    EXPECT_EQ(sample.Find(c.key), nullptr);
    try {
      sample.Get(c.key);
      // Reached only when Get returns; without it, a Get that failed to throw would pass
      // unnoticed.
      ADD_FAILURE() << "no error for key " << c.key;
    } catch (const TableKeyError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// NaN is unequal to every number and to itself, so it needs its own check that the lookup reports
// it as missing.
TEST(TablePattern, NotANumberMatchesNoRow) {
  const Table<Class_Sample> sample{"Sample", &Class_Sample::key, &SampleRows};
  EXPECT_FALSE(sample.Contains(std::nan("")));
  EXPECT_THROW(sample.Get(std::nan("")), TableKeyError);
}

// -0.0 equals 0.0 but has different bits, so a lookup that compared the bits of keys would miss
// the row.
TEST(TablePattern, NegativeZeroFindsRowZero) {
  const Table<Class_Sample> sample{"Sample", &Class_Sample::key, [] {
                                     return std::vector<Class_Sample>{{0, "zero"}};
                                   }};
  EXPECT_EQ(sample.Get(-0.0).text, "zero");
}

TEST(TablePattern, DuplicateKeyInTheDataIsReported) {
  const Table<Class_Sample> broken{"Broken", &Class_Sample::key, &DuplicateRows};
  // The table is declared outside the try because the duplicate is reported by the first use, here
  // Count, and not by the declaration.
  try {
    broken.Count();
    ADD_FAILURE() << "duplicate key accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "table Broken lists key 1 twice");
  }
}
