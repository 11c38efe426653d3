// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/design_options.h"

#include <cmath>

#include "console/subject.h"
#include "console/options.h"
#include "antenna/standard_waveguide.h"

namespace {

/// The comma-separated items of `text` as typed.
std::vector<std::string> items_of(const std::string& text) {
  // The result holds one item more than the text has commas, so it is not empty even for an empty
  // text: "20,,5" gives "20", "" and "5", and a trailing comma gives a last empty item.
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

// compare clips the range to the text's own length, so a text shorter than the lead compares
// unequal instead of failing.
bool starts_with(const std::string& text, const char* lead) {
  return text.compare(0, std::string(lead).size(), lead) == 0;
}

/// One item of a list option: the option, what the item is, its text.
struct Item {
  const char* option;
  const char* meaning;
  std::string typed;
};

}  // namespace

// The opening words of horn_design_fault's sentence select the item to blame, so the leads tested
// below must follow that function's wording; a sentence that matches none of them is put down to
// the horn as a whole. The options must already have passed design_from_options for this d,
// because the guide and body texts are dereferenced and their items indexed without a check.
std::string option_design_fault(const DesignOptions& r, const HornDesign& d,
                                LengthUnit unit) {
  const std::string fault = horn_design_fault(d, unit);
  if (fault.empty()) return "";
  const std::string words = "no horn: " + fault;
  const bool cone = d.kind == HornKind::conical;
  const char* body = cone ? "--cone" : "--horn";
  const std::vector<std::string> body_items = items_of(cone ? *r.cone : *r.horn);
  // The items as the options list them, in that order; a standard guide is
  // one name.
  std::vector<Item> items;
  // A guide typed by name has no sides of its own to blame, so it adds no items; a fault in it is
  // reported against the whole --guide text further down.
  const bool named_guide = !cone && standard_waveguide(*r.guide).has_value();
  if (!named_guide) {
    const std::vector<std::string> sides = items_of(*r.guide);
    if (cone) {
      items.push_back({"--guide", "the diameter", sides[0]});
    } else {
      items.push_back({"--guide", "the H-plane side", sides[0]});
      items.push_back({"--guide", "the E-plane side", sides[1]});
    }
  }
  if (cone) {
    items.push_back({body, "the aperture diameter", body_items[0]});
    items.push_back({body, "the axial length", body_items[1]});
  } else {
    items.push_back({body, "the H-plane aperture", body_items[0]});
    items.push_back({body, "the E-plane aperture", body_items[1]});
    items.push_back({body, "the axial length", body_items[2]});
  }
  // The lambda holds words by reference and is called only within this function, while words is
  // alive.
  auto item_refusal = [&words](const Item& i) {
    return subject_refusal(Subject(i.option, i.meaning), i.typed, words);
  };
  // The pointer returned points into items, which must not grow after this; it is null when the
  // item was not listed, as with the sides of a named guide.
  auto find = [&items](const char* option, const char* meaning) -> const Item* {
    for (const Item& i : items)
      if (std::string(i.option) == option && std::string(i.meaning) == meaning)
        return &i;
    return nullptr;
  };

  if (starts_with(fault, "the frequency"))
    return subject_refusal(Subject("--freq"), "", words);
  if (starts_with(fault, "every length")) {
    // The first item as typed that is not a length greater than 0.
    for (const Item& i : items) {
      // The negated comparison refuses a NaN as well as zero and negative lengths. The factor 25.4
      // finds a number that is finite as typed but overflows once turned from inches into
      // millimetres.
      const auto v = parse_decimal(i.typed);
      if (!v || !(*v > 0.0) || !std::isfinite(*v * 25.4)) return item_refusal(i);
    }
  }
  if (starts_with(fault, "a circular waveguide") ||
      starts_with(fault, "a waveguide")) {
    if (const Item* broad =
            find("--guide", cone ? "the diameter" : "the H-plane side"))
      return item_refusal(*broad);
    return subject_refusal(Subject("--guide"), *r.guide, words);
  }
  // Both kinds of horn list an axial length under body, so this lookup finds its item. The
  // aperture lookups that follow are narrower: the two plane apertures are listed only for --horn
  // and the aperture diameter only for --cone, so each of those sentences has to come from a
  // design of the matching kind.
  if (starts_with(fault, "the axial length"))
    return item_refusal(*find(body, "the axial length"));
  if (starts_with(fault, "the H-plane aperture"))
    return item_refusal(*find(body, "the H-plane aperture"));
  if (starts_with(fault, "the E-plane aperture"))
    return item_refusal(*find(body, "the E-plane aperture"));
  if (starts_with(fault, "the aperture is narrower"))
    return item_refusal(*find(body, "the aperture diameter"));
  // The aperture too wide for the model, the horn too short for its
  // aperture: the horn as a whole.
  return subject_refusal(Subject(body), "", words);
}

// Values is replaced only on success, and then holds exactly count numbers, which lets
// design_from_options index it directly and reuse one vector for each list.
std::optional<std::string> parse_list(const std::string& option, const std::string& text,
                                      std::size_t count, std::vector<double>& values,
                                      const char* names) {
  const auto read = parse_decimal_list(text);
  if (!read || read->size() != count)
    return option + " needs " + names + ", not '" + text + "'";
  values = *read;
  return std::nullopt;
}

// Only the form of the options is judged here; whether the numbers make a horn is left to
// horn_design_fault. On a refusal d may already be partly filled, so the caller must not use it.
std::optional<std::string> design_from_options(const DesignOptions& r,
                                         HornDesign& d) {
  if (r.horn && r.cone) return std::string("--horn and --cone name two horns; give one");
  if (!r.horn && !r.cone) return std::string("no horn: give a TEMPLATE, or --horn or --cone");
  if (!r.freq) return std::string("--freq is needed with --horn and --cone");
  if (!r.guide) return std::string("--guide is needed with --horn and --cone");
  // This scales the typed lengths alone, not the frequency: with --inches, --cone 3,5 gives an
  // aperture of 76.2 mm and an axial length of 127 mm.
  const double unit = r.inches ? 25.4 : 1.0;
  d.freq_mhz = *r.freq;
  std::vector<double> v;
  if (r.cone) {
    d.kind = HornKind::conical;
    if (standard_waveguide(*r.guide))
      return std::string("a conical horn's --guide is the circular guide's diameter, "
                   "not '" + *r.guide + "'");
    if (auto bad = parse_list("--guide", *r.guide, 1, v,
                              "the circular waveguide's diameter"))
      return bad;
    // A cone keeps its two diameters in the H-plane fields; guide_e and aperture_e stay as the
    // caller left them.
    d.guide_h = v[0] * unit;
    if (auto bad = parse_list("--cone", *r.cone, 2, v,
                              "APERTURE_DIAMETER,AXIAL_LENGTH"))
      return bad;
    d.aperture_h = v[0] * unit;
    d.axial_length = v[1] * unit;
    return std::nullopt;
  }
  d.kind = HornKind::pyramidal;
  if (const auto wg = standard_waveguide(*r.guide)) {
    // These sides are in millimetres already, so unit is not applied to them even with --inches.
    d.guide_h = wg->broad_mm;
    d.guide_e = wg->narrow_mm;
  } else {
    // A name that begins as a guide's does but is none.
    if (has_waveguide_prefix(*r.guide))
      return std::string("unknown waveguide '" + *r.guide + "'");
    if (auto bad = parse_list("--guide", *r.guide, 2, v,
                              "H_WG,E_WG or a standard guide such as WR90"))
      return bad;
    d.guide_h = v[0] * unit;
    d.guide_e = v[1] * unit;
  }
  if (auto bad = parse_list("--horn", *r.horn, 3, v,
                            "H_APERTURE,E_APERTURE,AXIAL_LENGTH"))
    return bad;
  d.aperture_h = v[0] * unit;
  d.aperture_e = v[1] * unit;
  d.axial_length = v[2] * unit;
  return std::nullopt;
}
