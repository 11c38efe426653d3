// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/command_pairs.h"

#include <cstdio>
#include <sstream>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

const char kTemplateQuestion[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";

std::string session(char key, const std::string& answers, bool inches) {
  std::string s = "\n";
  if (inches) s += "uy\nc\n";
  return s + key + answers + "\nc\nq\n";
}

std::string result_lines(const std::string& out,
                         const std::vector<Segment>& segments) {
  // The entry's own output: after its menu screen, the last but one (the
  // menu is shown again after the entry's pause).
  std::size_t pos = out.rfind("   Quit\n");
  pos = pos == 0 || pos == std::string::npos ? 0 : out.rfind("   Quit\n", pos - 1);
  if (pos == std::string::npos) return "<no menu before the entry>";
  std::string text;
  for (const Segment& s : segments) {
    const std::size_t from = out.find(s.from, pos);
    if (from == std::string::npos) return "<no '" + s.from + "'>";
    std::size_t start = from + s.from.size();
    // A marker that stops before the unit of its prompt: the prompt's end.
    if (s.from.size() < 2 || s.from.compare(s.from.size() - 2, 2, ": ") != 0)
      start = out.find(": ", start) + 2;
    const std::size_t end = out.find(s.to, start);
    if (end == std::string::npos) return "<no '" + s.to + "'>";
    text += out.substr(start, end - start);
    pos = end;
  }
  const std::size_t first = text.find_first_not_of('\n');
  return first == std::string::npos ? "" : text.substr(first);
}

std::map<std::string, std::string> read_flat_json(const std::string& json) {
  const std::string file = make_temp_dir() + "/out.json";
  {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return {};
    std::fwrite(json.data(), 1, json.size(), f);
    std::fclose(f);
  }
  const char* script =
      "import json, sys\n"
      "def refuse(x): raise ValueError('not JSON: ' + x)\n"
      "def pairs(p):\n"
      "    keys = [k for k, _ in p]\n"
      "    if len(set(keys)) != len(keys): raise ValueError('repeated key')\n"
      "    return dict(p)\n"
      "text = open(sys.argv[1], encoding='utf-8').read()\n"
      "assert text.endswith('\\n') and text.count('\\n') == 1\n"
      "d = json.loads(text, parse_constant=refuse, object_pairs_hook=pairs)\n"
      "assert isinstance(d, dict)\n"
      "def show(v):\n"
      "    return v if isinstance(v, str) else json.dumps(v)\n"
      "for k, v in d.items():\n"
      "    if isinstance(v, dict):\n"
      "        for k2, v2 in v.items(): print(k + '.' + k2, show(v2))\n"
      "    elif isinstance(v, list):\n"
      "        for i, w in enumerate(v): print(k + '.' + str(i), show(w))\n"
      "    else: print(k, show(v))\n";
  int status = 0;
  const std::string printed = pipe_output(
      "python3 -c " + shell_quoted(script) + " " + shell_quoted(file), status);
  if (status != 0) return {};
  std::map<std::string, std::string> values;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    const std::size_t blank = line.find(' ');
    values[line.substr(0, blank)] =
        blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return values;
}

std::vector<std::string> with(std::vector<std::string> args,
                              const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

bool inches_in(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--inches") return true;
  return false;
}
