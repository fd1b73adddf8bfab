// The data-file reader: values come back typed, and every bad file gives one
// line that names the file, the place in it and what was expected there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataFile.h"

namespace {

using platform::DataError;
using platform::DataNode;

// The folder and the relative name are passed separately because messages carry only the relative
// part, which keeps the expected texts the same on every machine.
DataNode Load(const std::string& relative) {
  return platform::LoadDataFile(NOODLECART_TEST_DATA, relative);
}

TEST(DataFile, ReadsTypedValuesAndNavigates) {
  const DataNode root = Load("scene_values.json");
  // The second argument is the length the array must have; another length is an error, as the case
  // with 18 elements below shows.
  const std::vector<DataNode> customers = root.Array("customers", 2);
  EXPECT_FLOAT_EQ(customers[0].Float("speed"), 1.5f);
  EXPECT_FLOAT_EQ(customers[1].Float("speed"), 2.0f);
  EXPECT_EQ(customers[1].Int("patience"), -3);
  EXPECT_FALSE(customers[0].Bool("angry"));
  EXPECT_EQ(customers[1].String("name"), "Bu Sari");
  // A node knows its full place from the top level even when it was reached through Array, so
  // later errors can name it.
  EXPECT_EQ(customers[1].Pointer(), "/customers/1");

  EXPECT_EQ(root.Float("spawn/delay"), 0.1f);
  // Paths are split at slashes, and a step into an array is an index counted from 0: points/1/0 is
  // the first number of the second point.
  EXPECT_EQ(root.Float("spawn/points/1/0"), 8.5f);
  const DataNode spawn = root.Child("spawn");
  // Paths start at the node they are called on. Float("1") reads the second element of this point,
  // and Float() without a path reads the node itself.
  EXPECT_EQ(spawn.Array("points")[0].Float("1"), 0.25f);
  EXPECT_EQ(spawn.Array("points")[0].Array()[0].Float(), -8.5f);

  EXPECT_TRUE(root.Has("customers/1/name"));
  EXPECT_FALSE(root.Has("customers/2"));
  // Has answers false where a read would throw: for a step through a number, here delay, and for a
  // word used as an array index, here first.
  EXPECT_FALSE(root.Has("spawn/delay/x"));
  EXPECT_FALSE(root.Has("customers/first"));
}

TEST(DataFile, ObjectMembersKeepFileOrderAndEscapedKeys) {
  const DataNode root = Load("scene_values.json");
  std::vector<std::string> keys;
  std::vector<std::string> pointers;
  for (const auto& [key, weight] : root.Object("weights")) {
    keys.push_back(key);
    pointers.push_back(weight.Pointer());
  }
  // File order differs from sorted order here, where a/b would come before mie, so a reader that
  // sorts its keys fails. Keys come back as written.
  EXPECT_EQ(keys, (std::vector<std::string>{"mie", "a/b", "til~de"}));
  // In a pointer the slash inside a key becomes ~1 and the tilde ~0; unescaped, a/b would read as
  // two steps. Lookups take the same escaped form, so a pointer from a message can be used as a
  // path.
  EXPECT_EQ(pointers,
            (std::vector<std::string>{"/weights/mie", "/weights/a~1b", "/weights/til~0de"}));
  EXPECT_EQ(root.Int("weights/a~1b"), 1);
  EXPECT_EQ(root.Int("weights/til~0de"), 2);
}

TEST(DataFile, NodesOutliveTheLoadCall) {
  // The root node and the array are temporaries destroyed at the end of this statement. The copied
  // node must therefore keep its data and file name alive by itself.
  DataNode customer = Load("scene_values.json").Array("customers")[0];
  EXPECT_EQ(customer.String("name"), "Pak Budi");
  EXPECT_EQ(customer.File(), "scene_values.json");
}

// A null read means that loading alone must fail; otherwise the file must load and read must
// throw. The message is compared whole, so a change in wording needs a change here.
struct BrokenCase {
  const char* label;
  const char* file;
  std::function<void(const DataNode&)> read;
  const char* message;
};

// The place takes three forms: line and column while the text is parsed, a pointer once the values
// exist, and none when the file cannot be read. A pointer stops at the first step that fails:
// customers/3/speed is reported at /customers/3, because the array has 3 elements and the last
// index is 2, while customers/2/speed is named in full because only the member is missing.
// Integers are held to 32 bits, so 3000000000 is refused although a double can hold it.
const std::vector<BrokenCase> kBrokenCases = {
    {"trailing comma", "broken/syntax.json", nullptr,
     "broken/syntax.json: at line 4, column 21: expected valid JSON (syntax error while parsing "
     "object key - unexpected '}'; expected string literal)"},
    {"empty file", "broken/empty.json", nullptr,
     "broken/empty.json: at line 1, column 1: expected valid JSON (syntax error while parsing "
     "value "
     "- unexpected end of input; expected '[', '{', or a literal)"},
    {"number too large for a double", "broken/huge_number.json", nullptr,
     "broken/huge_number.json: at line 3, column 11: expected a number a double can hold, found "
     "1e999"},
    {"missing file", "broken/absent.json", nullptr,
     "broken/absent.json: expected a readable file, found none"},
    {"folder instead of file", "broken", nullptr,
     "broken: expected a readable file, found a folder or device"},
    {"repeated key", "broken/duplicate.json", nullptr,
     "broken/duplicate.json: at /tables/1/juta: expected each key once in an object, found "
     "\"juta\" again"},
    {"missing member", "broken/values.json",
     [](const DataNode& n) { n.Float("customers/2/speed"); },
     "broken/values.json: at /customers/2/speed: expected a number, found nothing"},
    {"past the end of an array", "broken/values.json",
     [](const DataNode& n) { n.Float("customers/3/speed"); },
     "broken/values.json: at /customers/3: expected an object or array, found nothing (the array "
     "has 3 elements)"},
    {"string for a number", "broken/values.json",
     [](const DataNode& n) { n.Array("customers")[1].Float("speed"); },
     "broken/values.json: at /customers/1/speed: expected a number, found \"fast\""},
    {"fraction for an integer", "broken/values.json",
     [](const DataNode& n) { n.Int("customers/1/patience"); },
     "broken/values.json: at /customers/1/patience: expected an integer, found 2.5"},
    {"integer beyond 32 bits", "broken/values.json",
     [](const DataNode& n) { n.Int("customers/2/patience"); },
     "broken/values.json: at /customers/2/patience: expected an integer from -2147483648 to "
     "2147483647, found 3000000000"},
    {"string for a flag", "broken/values.json",
     [](const DataNode& n) { n.Bool("customers/2/angry"); },
     "broken/values.json: at /customers/2/angry: expected true or false, found \"yes\""},
    {"number for a string", "broken/values.json", [](const DataNode& n) { n.String("title"); },
     "broken/values.json: at /title: expected a string, found 7"},
    {"object for an array", "broken/values.json", [](const DataNode& n) { n.Array("spawn"); },
     "broken/values.json: at /spawn: expected an array, found an object"},
    {"key into an array", "broken/values.json", [](const DataNode& n) { n.Int("quest/first"); },
     "broken/values.json: at /quest: expected an object, found an array"},
    {"path through a number", "broken/values.json", [](const DataNode& n) { n.Int("title/size"); },
     "broken/values.json: at /title: expected an object or array, found 7"},
    {"array of the wrong length", "broken/values.json",
     [](const DataNode& n) { n.Array("quest", 18); },
     "broken/values.json: at /quest: expected an array of 18 elements, found 3 elements"},
    {"top level of another kind", "broken/list.json", [](const DataNode& n) { n.Object(); },
     "broken/list.json: at the top level: expected an object, found an array"},
    {"caller's own check", "broken/values.json",
     [](const DataNode& n) { throw n.Child("spawn").Error("x", "a point left of the cart"); },
     "broken/values.json: at /spawn/x: expected a point left of the cart"},
};

TEST(DataFile, EveryBrokenFileGivesOneMessageNamingFilePlaceAndExpectation) {
  for (const BrokenCase& broken : kBrokenCases) {
    SCOPED_TRACE(broken.label);
    try {
      DataNode root = Load(broken.file);
      // A case without read gets here only if its file loaded, which is the failure. Stopping also
      // avoids calling an empty std::function, which would throw std::bad_function_call; the
      // remaining cases are then not run.
      ASSERT_TRUE(broken.read) << "the file loaded";
      broken.read(root);
      ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
      EXPECT_EQ(error.Message(), broken.message);
    }
  }
}

TEST(DataFile, ParsedTextIsNamedInMessages) {
  try {
    // The text comes from memory, and the second argument serves only as the name in errors; no
    // such file has to exist.
    platform::ParseDataText("{\"a\": 1}", "scenes/main.json").String("a");
    ADD_FAILURE() << "no error";
  } catch (const DataError& error) {
    EXPECT_EQ(error.file, "scenes/main.json");
    // where holds the bare pointer, and Message adds the file name, the word "at" and the
    // expectation around it.
    EXPECT_EQ(error.where, "/a");
    EXPECT_EQ(error.Message(), "scenes/main.json: at /a: expected a string, found 1");
  }
}

}  // namespace
