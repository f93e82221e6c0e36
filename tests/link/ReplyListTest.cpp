// The reply-list reader every window that reads device values shares, on serial, padded
// parallel, short, long, cut-off and garbled replies.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include "link/ReplyList.h"
#include "platform/Numbers.h"

namespace taskhelm {
namespace {

struct ListCase {
  const char* name;
  std::string reply;
  int16_t count;
  std::array<float, 4> slots;  // after parsing into slots that held 9, 9, 9, 9
  const char* numbers;         // which slots took a number, slot 0 first
};

std::string Numbers(const ReplySlots& read) {
  std::string shown;
  for (size_t i = 0; i < 4; ++i) shown += read[i] ? '1' : '0';
  return shown;
}

TEST(ParseReplyList, ReadsNumbersIntoSlotsAndSaysWhichWereNumbers) {
  const std::string megabyte(1 << 20, 'x');
  const ListCase cases[] = {
      {"serial", "1.5,-2,3\r", 4, {1.5f, -2, 3, 9}, "1110"},
      {"parallel padding", std::string("1,2,3\0\0\0\r", 9), 4, {1, 2, 3, 9}, "1110"},
      {"blanks around values, and after the CR", " 7 ,8\r      ", 3, {7, 8, 9, 9}, "1100"},
      {"more values than slots", "1,2,3,4,5,6\r", 5, {1, 2, 3, 4}, "1111"},
      {"no terminator: the open value is not stored", "1,2,3", 3, {1, 2, 9, 9}, "1100"},
      {"nothing", "", 1, {9, 9, 9, 9}, "0000"},
      {"text after the CR is not read", "5\r6,7\r", 2, {5, 9, 9, 9}, "1000"},
      // Garbled replies: a value that is not a number answers nothing, and its slot keeps what
      // it held instead of reading as 0.
      {"a lone CR", "\r", 2, {9, 9, 9, 9}, "0000"},
      {"noise", "#?\xfe~%\x1bZ\r", 2, {9, 9, 9, 9}, "0000"},
      {"noise with commas", "#?,~%,Z\r", 4, {9, 9, 9, 9}, "0000"},
      {"NULs", std::string("\0\0\0\0\r", 5), 2, {9, 9, 9, 9}, "0000"},
      {"a leading NUL", std::string("\0" "85,29\r", 7), 2, {9, 9, 9, 9}, "0000"},
      {"a megabyte before the CR", megabyte + "\r", 2, {9, 9, 9, 9}, "0000"},
      {"a lone comma", ",\r", 3, {9, 9, 9, 9}, "0000"},
      {"a corrupted value among numbers", "4,8\xfe" "5,6\r", 4, {4, 9, 6, 9}, "1010"},
      {"leading-number text is no number here", "12abc,&H10\r", 3, {9, 9, 9, 9}, "0000"},
      {"too few values", "5\r", 2, {5, 9, 9, 9}, "1000"},
      // Beyond single precision: the largest single, never infinity.
      {"1 and 40 zeros", "1" + std::string(40, '0') + ",-" + std::string(400, '9') + "\r", 3,
       {FLT_MAX, -FLT_MAX, 9, 9}, "1100"},
  };
  for (const ListCase& c : cases) {
    std::array<float, 4> slots{9, 9, 9, 9};
    const ReplyRead read = ParseReplyList(c.reply, slots);
    EXPECT_EQ(read.count, c.count) << c.name;
    EXPECT_EQ(slots, c.slots) << c.name;
    EXPECT_EQ(Numbers(read.numbers), c.numbers) << c.name;
  }
}

TEST(ParseReplyList, NeverWritesPastItsSlots) {
  std::vector<float> slots(2, 9);
  std::string flood;
  for (int i = 0; i < 5000; ++i) flood += "1,";
  flood += "1\r";
  EXPECT_EQ(ParseReplyList(flood, std::span<float>(slots.data(), 1)).count, 2);
  EXPECT_EQ(slots[1], 9);
}

TEST(ReplyNumber, TheFirstValueWhenItIsANumber) {
  EXPECT_EQ(ReplyNumber("3\r"), 3.0f);
  EXPECT_EQ(ReplyNumber("85,29\r"), 85.0f);
  EXPECT_EQ(ReplyNumber(std::string("1\r\0\0", 4)), 1.0f);
  for (const std::string& garbled :
       {std::string("\r"), std::string("#?\xfe~%\x1bZ\r"), std::string("\0" "3\r", 3),
        std::string(",\r"), std::string("3")})
    EXPECT_FALSE(ReplyNumber(garbled).has_value()) << garbled;
}

// A table filled by several replies: an answer needs a number in this reply and every slot the
// reader uses filled by some reply, this one or an earlier one, with a value the reader holds. A
// reply that does not answer leaves the table as it was.
TEST(ReplyFill, TakesOnlyRepliesThatFillEveryUsedSlotWithAValueHeld) {
  const std::string beyondSingle = "1" + std::string(40, '0');
  struct Step {
    const char* name;
    std::string reply;
    size_t count;
    bool taken;
    std::array<float, 4> table;
  };
  const Step steps[] = {
      {"two values", "1,2\r", 2, true, {1, 2, 0, 0}},
      {"slot 2 holds the table's starting zero", "3,4\r", 3, false, {1, 2, 0, 0}},
      {"a reply without a number", "#?,~%\r", 2, false, {1, 2, 0, 0}},
      {"three values", "5,6,7\r", 3, true, {5, 6, 7, 0}},
      {"a short reply after a full one", "8\r", 3, true, {8, 6, 7, 0}},
      {"a used value beyond single precision", "9,9," + beyondSingle + "\r", 3, false,
       {8, 6, 7, 0}},
      {"the same beyond the used slots", "9,9,9," + beyondSingle + "\r", 3, true,
       {9, 9, 9, FLT_MAX}},
      {"a value beyond what the reader holds", "1,2,30000000000\r", 3, false, {9, 9, 9, FLT_MAX}},
  };
  std::array<float, 4> table{};
  ReplyFill fill;
  for (const Step& step : steps) {
    EXPECT_EQ(fill.Take(step.reply, table, step.count, platform::HoldsRounded<int32_t>), step.taken)
        << step.name;
    EXPECT_EQ(table, step.table) << step.name;
  }
}

TEST(ReplyRead, HoldsOnlyNumbersASingleHoldsAsWritten) {
  float slots[2] = {};
  const std::string wide = "1" + std::string(40, '0');
  EXPECT_TRUE(ParseReplyList("340282346638529000000000000000000000000,1\r", slots).Holds(2));
  EXPECT_FALSE(ParseReplyList(wide + ",1\r", slots).Holds(1));
  EXPECT_TRUE(ParseReplyList(wide + ",1\r", slots).Carries(1)) << "read as the largest single";
  EXPECT_FALSE(ParseReplyList("1,-" + wide + "\r", slots).Holds(2));
  EXPECT_TRUE(ParseReplyList("1,-" + wide + "\r", slots).Holds(1));
  EXPECT_FALSE(ParseReplyList("1\r", slots).Holds(2));
}

TEST(ReplyParts, SplitsTheTextBeforeTheTerminator) {
  EXPECT_EQ(ReplyParts("5,-3\r"), (std::vector<std::string>{"5", "-3"}));
  EXPECT_EQ(ReplyParts(std::string("12\0\0\r", 5)), (std::vector<std::string>{"12"}));
  EXPECT_EQ(ReplyParts("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(ReplyParts("\r").empty());
  EXPECT_TRUE(ReplyParts("").empty());
}

}  // namespace
}  // namespace taskhelm
