/*
 * Finds Spanish wordings of English texts in one map, built on first use from every section table
 * and keyed by context and English text. A lookup tries each given non-empty context in order,
 * then the empty context. A text with no wording comes back in English and is recorded as missing.
 * The English edition and empty texts bypass the lookup.
 */
#include <map>
#include <utility>

#include "texts/Sections.h"
#include "texts/Texts.h"

namespace texts {
namespace {

using Key = std::pair<std::string, std::string>;  // context, English

const std::map<Key, std::string>& SpanishTable() {
  // emplace keeps the first entry for a key, so a duplicate in a later section of AllSections is
  // dropped.
  static const std::map<Key, std::string> table = [] {
    std::map<Key, std::string> t;
    for (std::span<const Entry> section : AllSections())
      for (const Entry& e : section) t.emplace(Key{e.context, e.english}, e.spanish);
    return t;
  }();
  return table;
}

const std::string* FindSpanish(std::string_view english,
                               std::initializer_list<std::string_view> contexts) {
  const auto& table = SpanishTable();
  for (std::string_view context : contexts) {
    // An empty context is skipped here, since the empty-context entry is always tried last.
    if (context.empty()) continue;
    auto it = table.find(Key{std::string(context), std::string(english)});
    if (it != table.end()) return &it->second;
  }
  auto it = table.find(Key{std::string(), std::string(english)});
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

std::array<std::span<const Entry>, 9> AllSections() {
  return {StartupTexts(), LinkTexts(), SetupTexts(), CutterTexts(), TransferTexts(),
          RollFeedTexts(), PenPlotterTexts(), CalibrationTexts(), ServoTexts()};
}

Catalogue::Catalogue(Edition edition) : edition_(edition) {}

std::string Catalogue::operator()(std::string_view english, std::string_view context) const {
  return (*this)(english, {context});
}

std::string Catalogue::operator()(std::string_view english,
                                  std::initializer_list<std::string_view> contexts) const {
  if (edition_ == Edition::English || english.empty()) return std::string(english);
  if (const std::string* spanish = FindSpanish(english, contexts)) return *spanish;
  // Recorded only for the Spanish edition. HasSpanish below looks up without recording.
  missing_.insert(std::string(english));
  return std::string(english);
}

bool Catalogue::HasSpanish(std::string_view english, std::string_view context) {
  return FindSpanish(english, {context}) != nullptr;
}

}  // namespace texts
