// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/design_options.h"

#include <cmath>
#include <optional>

#include "antenna/guide_option.h"
#include "antenna/standard_waveguide.h"
#include "console/command.h"
#include "console/units.h"

namespace {

// What each item of the lists means, as the commands' help names them.
const std::vector<const char*> kGuideSides = {"the H-plane side",
                                              "the E-plane side"};
// The order is that of the values in --horn, since read_lengths pairs them by position.
// option_design_fault also looks items up by these exact words, so a change here must be made
// there too.
const std::vector<const char*> kHornItems = {
    "the H-plane aperture", "the E-plane aperture", "the axial length"};
// Also paired by position with the values of --cone and looked up by wording in
// option_design_fault.
const std::vector<const char*> kConeItems = {"the aperture diameter",
                                             "the axial length"};

/// The comma-separated items of `text` as typed.
std::vector<std::string> items_of(const std::string& text) {
  // There is always at least one item: "" gives one empty item, and "3,,4" gives "3", "" and "4".
  // Callers may therefore take the first without checking.
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma == std::string::npos
                                           ? std::string::npos
                                           : comma - start));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

bool starts_with(const std::string& text, const char* lead) {
  // A text shorter than `lead` compares unequal, so it needs no check of its own.
  return text.compare(0, std::string(lead).size(), lead) == 0;
}

/// One item of a list option: the option, what the item is, its text.
struct Item {
  const char* option;
  const char* meaning;
  std::string typed;
};

}  // namespace

// Reads stop at the first item that is no number, with `mm` holding only those before it; on
// success `mm` has one value for each item. Zero and negative lengths pass here and are left to
// horn_design_fault. With `inches`, 2 becomes 50.8.
bool read_lengths(Command& cmd, const char* option,
                  const std::vector<std::string>& typed, bool inches,
                  std::vector<double>& mm,
                  const std::vector<const char*>& meanings) {
  const double unit = inches ? kMmPerInch : 1.0;
  mm.clear();
  for (std::size_t k = 0; k < typed.size(); ++k) {
    double v = 0;
    // An item beyond the list of meanings is named by its option alone.
    const Subject of = k < meanings.size() ? Subject(option, meanings[k])
                                           : Subject(option);
    if (!cmd.number(of, typed[k], Range::any(), v)) return false;
    mm.push_back(v * unit);
  }
  return true;
}

// Turns a fault of the design into a refusal that names the option and item behind it, or "" when
// there is no fault. The item is found from the opening words of the fault, so these must match
// what horn_design_fault says; words not known here fall through to the horn as a whole.
std::string option_design_fault(const Command& cmd, const HornDesign& d,
                                TypedUnit unit) {
  const std::string fault = horn_design_fault(d, unit);
  if (fault.empty()) return "";
  const std::string words = "no horn: " + fault;
  const bool cone = d.kind == HornKind::conical;
  const char* body = cone ? "--cone" : "--horn";
  const std::string* guide = cmd.options().value("guide");
  const std::string* horn = cmd.options().value(cone ? "cone" : "horn");
  // The items as the options list them, in that order; a standard guide is
  // one name, not a list.
  std::vector<Item> items;
  // For a cone the guide is a diameter and is not looked up as a standard name. A standard guide
  // adds no items, which the waveguide branch below relies on.
  if (guide != nullptr && (cone || !standard_waveguide(*guide))) {
    const std::vector<std::string> sides = items_of(*guide);
    if (cone)
      items.push_back({"--guide", "the diameter", sides[0]});
    else
      for (std::size_t k = 0; k < sides.size() && k < 2; ++k)
        items.push_back({"--guide", kGuideSides[k], sides[k]});
  }
  if (horn != nullptr) {
    const std::vector<std::string> typed = items_of(*horn);
    const std::vector<const char*>& meanings = cone ? kConeItems : kHornItems;
    // Bounded by both lists, since the typed text is split afresh here and may not have the
    // expected number of items.
    for (std::size_t k = 0; k < typed.size() && k < meanings.size(); ++k)
      items.push_back({body, meanings[k], typed[k]});
  }
  auto refused = [&words](const Item& i) {
    return subject_refusal(Subject(i.option, i.meaning), i.typed, words);
  };
  // Compares the words, not the pointers, since equal literals need not share an address. The
  // pointer returned leads into `items`, which must not grow afterwards.
  auto item = [&items](const char* option, const char* meaning) -> const Item* {
    for (const Item& i : items)
      if (std::string(i.option) == option && std::string(i.meaning) == meaning)
        return &i;
    return nullptr;
  };
  const Item* named = nullptr;
  if (starts_with(fault, "the frequency"))
    return subject_refusal(Subject("--freq"), "", words);
  if (starts_with(fault, "every length")) {
    // The first item as typed that is no length greater than 0.
    for (const Item& i : items) {
      const auto v = parse_decimal(i.typed);
      // Written as !(v > 0) so that a NaN is refused too. The product catches a number that is
      // finite as typed but overflows when turned into millimetres, such as 1e308. For --horn
      // 100,0,200 the E-plane aperture is named.
      if (!v || !(*v > 0.0) || !std::isfinite(*v * kMmPerInch)) return refused(i);
    }
  } else if (starts_with(fault, "a circular waveguide") ||
             starts_with(fault, "a waveguide")) {
    named = item("--guide", cone ? "the diameter" : "the H-plane side");
    // No item is found when the guide was given by its standard name, and then --guide as a whole
    // is refused.
    if (named == nullptr) return subject_refusal(Subject("--guide"), "", words);
  } else if (starts_with(fault, "the axial length")) {
    named = item(body, "the axial length");
  } else if (starts_with(fault, "the H-plane aperture")) {
    named = item(body, "the H-plane aperture");
  } else if (starts_with(fault, "the E-plane aperture")) {
    named = item(body, "the E-plane aperture");
  } else if (starts_with(fault, "the aperture is narrower")) {
    named = item(body, "the aperture diameter");
  }
  // The aperture too wide for the model, the horn too short for its
  // aperture: the horn as a whole.
  return named != nullptr ? refused(*named)
                          : subject_refusal(Subject(body), "", words);
}

// Options that clash or are absent are refused before any value is read. On false, `d` may be
// partly filled and must not be used. True means only that the values were read: whether they make
// a horn is for option_design_fault to say.
bool read_design_options(Command& cmd, double freq_mhz, bool inches,
                         HornDesign& d) {
  const bool horn = cmd.has("horn"), cone = cmd.has("cone");
  if (horn && cone)
    return cmd.usage("--horn and --cone name two horns; give one");
  if (!horn && !cone)
    return cmd.usage("no horn: give a TEMPLATE, or --horn or --cone");
  if (!cmd.has("freq"))
    return cmd.usage("--freq is needed with --horn and --cone");
  if (!cmd.has("guide"))
    return cmd.usage("--guide is needed with --horn and --cone");
  d.freq_mhz = freq_mhz;
  std::vector<std::string> typed;
  std::vector<double> mm;
  if (cone) {
    d.kind = HornKind::conical;
    std::string diameter;
    // The diameter is taken as text and passed through read_lengths as a list of one, so it gets
    // the same units and refusals as the other lengths.
    if (!read_guide_diameter(cmd, "the circular waveguide's diameter",
                             diameter) ||
        !read_lengths(cmd, "--guide", {diameter}, inches, mm,
                      {"the diameter"}))
      return false;
    // Taken out now because the next read_lengths clears `mm`.
    d.guide_h = mm[0];
    // The indexing below depends on cmd.items accepting exactly two items here.
    if (!cmd.items("cone", 2, "APERTURE_DIAMETER,AXIAL_LENGTH", typed) ||
        !read_lengths(cmd, "--cone", typed, inches, mm, kConeItems))
      return false;
    d.aperture_h = mm[0];
    d.axial_length = mm[1];
    return true;
  }
  d.kind = HornKind::pyramidal;
  std::optional<WaveguideSize> standard;
  if (!read_guide_sides(cmd, standard, typed)) return false;
  // A standard guide's sides are already in millimetres, so `inches` does not apply to them, only
  // to the lengths typed in --horn.
  if (standard) {
    d.guide_h = standard->broad_mm;
    d.guide_e = standard->narrow_mm;
  } else {
    if (!read_lengths(cmd, "--guide", typed, inches, mm, kGuideSides))
      return false;
    d.guide_h = mm[0];
    d.guide_e = mm[1];
  }
  if (!cmd.items("horn", 3, "H_APERTURE,E_APERTURE,AXIAL_LENGTH", typed) ||
      !read_lengths(cmd, "--horn", typed, inches, mm, kHornItems))
    return false;
  d.aperture_h = mm[0];
  d.aperture_e = mm[1];
  d.axial_length = mm[2];
  return true;
}
