// The Spanish catalogue as a whole: a window's text has one Spanish wording, whichever subsystem's
// table holds it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "texts/Sections.h"

namespace {

TEST(SpanishCatalogue, NoTextHasTwoWordingsForTheSameWindow) {
  std::map<std::pair<std::string, std::string>, std::string> wordings;  // context, English
  for (std::span<const texts::Entry> section : texts::AllSections())
    for (const texts::Entry& e : section) {
      auto [first, fresh] = wordings.emplace(std::pair{e.context, e.english}, e.spanish);
      EXPECT_TRUE(fresh || first->second == e.spanish)
          << '"' << e.english << "\" in context \"" << e.context << "\": \"" << first->second
          << "\" and \"" << e.spanish << '"';
    }
}

}  // namespace
