/*
 * Splits a device reply, cut at its first CR or NUL, into comma-separated values. ParseReplyList
 * fills float slots and marks, in two bitsets, which slots took a number and which overflowed a
 * single. ReplyNumber and ReplyRead's checks build on those marks. ReplyFill commits a reply only
 * when, with earlier replies, it answers every slot asked for. ReplyParts splits the same text as
 * strings.
 */
#include "link/ReplyList.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace taskhelm {

namespace {

// The list's text and whether a terminator ended it.
struct ListText {
  std::string_view text;
  bool ended;
};

ListText CutAtTerminator(std::string_view reply) {
  // The two-character view puts the NUL in the set; a plain literal would end before it.
  const size_t end = reply.find_first_of(std::string_view("\r\0", 2));
  if (end == std::string_view::npos) return {reply, false};
  return {reply.substr(0, end), true};
}

// Whether the first `count` slots are all marked.
bool FirstAll(const ReplySlots& slots, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!slots[i]) return false;
  return true;
}

// Whether none of the first `count` slots is marked.
bool FirstNone(const ReplySlots& slots, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (slots[i]) return false;
  return true;
}

}  // namespace

ReplyRead ParseReplyList(std::string_view reply, std::span<float> slots) {
  const auto [text, ended] = CutAtTerminator(reply);
  const size_t capacity = std::min(slots.size(), kMaxReplySlots);
  ReplyRead read;
  size_t found = 0;
  // found advances for every value, read or not, so later values keep their places: "1,x,3\r" puts
  // 1 in slot 0 and 3 in slot 2, and slot 1 keeps what it held.
  auto take = [&](std::string_view value) {
    if (platform::IsDecimalNumber(value)) {
      const double number = platform::LeadingNumber(value);
      slots[found] = platform::ToSingle(number);
      read.numbers.set(found);
      read.beyondSingle.set(found, !platform::FitsWire(number, platform::WireKind::Single));
    }
    ++found;
  };
  size_t start = 0;
  while (found < capacity) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      // Without a CR or NUL the last piece may be cut off mid-value, so "1,2" reads only the 1.
      if (ended) take(text.substr(start));
      break;
    }
    take(text.substr(start, comma - start));
    start = comma + 1;
  }
  // For "1,x,3\r", found is 3, so count is 4.
  read.count = static_cast<int16_t>(found + 1);
  return read;
}

std::optional<float> ReplyNumber(std::string_view reply) {
  float value = 0;
  if (!ParseReplyList(reply, {&value, 1}).numbers[0]) return std::nullopt;
  return value;
}

bool ReplyRead::Carries(size_t slots) const { return FirstAll(numbers, slots); }

bool ReplyRead::Holds(size_t slots) const {
  return Carries(slots) && FirstNone(beyondSingle, slots);
}

bool ReplyFill::Take(std::string_view reply, std::span<float> slots, size_t count, Holds holds) {
  // Parsing into a copy leaves the caller's slots unchanged when the reply is refused.
  std::vector<float> values(slots.begin(), slots.end());
  const ReplyRead read = ParseReplyList(reply, values);
  const ReplySlots filled = filled_ | read.numbers;
  if (!read.numbers.any() || !FirstAll(filled, count) || !FirstNone(read.beyondSingle, count))
    return false;
  if (holds)
    for (size_t i = 0; i < count; ++i)
      if (!holds(values[i])) return false;
  std::copy(values.begin(), values.end(), slots.begin());
  filled_ = filled;
  return true;
}

std::vector<std::string> ReplyParts(std::string_view reply) {
  const std::string_view text = CutAtTerminator(reply).text;
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // An empty piece between commas stays as an empty part, so "a,,b" gives three parts.
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace taskhelm
