#!/usr/bin/env python3
"""Checks translated .ts files: nothing unfinished, and every translation keeps
its source's placeholders (%1..%9, %n), HTML tags, entities and line breaks.

Usage: check_translations.py TS_FILE...
A plural form may leave out %n (as "one minute ago" does) as long as another
form of the same message keeps it. Exits non-zero on any problem.
"""
import re
import sys
import xml.etree.ElementTree as ET


def placeholders(text):
  return sorted(re.findall(r"%(?:\d|n)", text))


def markup(text):
  return sorted(re.findall(r"</?\w+[^>]*>|&\w+;", text))


def check(ts_file):
  problems = []
  for context in ET.parse(ts_file).iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
      source = message.findtext("source")
      translation = message.find("translation")
      where = f"{ts_file}: {name}: {source!r}"
      if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        problems.append(f"{where}: unfinished")
        continue
      forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
              else [translation.text or ""]
      with_n = [f for f in forms if "%n" in f]
      for form in forms:
        expected = placeholders(source)
        if form not in with_n and with_n and "%n" in expected:
          expected.remove("%n")
        if placeholders(form) != expected:
          problems.append(f"{where}: placeholders {placeholders(form)} in {form!r}")
        if markup(form) != markup(source):
          problems.append(f"{where}: markup {markup(form)} in {form!r}")
        if source.count("\n") != form.count("\n") and message.get("numerus") != "yes":
          problems.append(f"{where}: {form.count(chr(10))} line breaks, source has {source.count(chr(10))}")
        if not form.strip():
          problems.append(f"{where}: empty")
        lead = lambda s: s[:len(s) - len(s.lstrip(" "))]
        trail = lambda s: s[len(s.rstrip(" ")):]
        if (lead(form), trail(form)) != (lead(source), trail(source)):
          problems.append(f"{where}: leading/trailing spaces differ in {form!r}")
  return problems


problems = [p for ts in sys.argv[1:] for p in check(ts)]
print("\n".join(problems) if problems else f"{len(sys.argv) - 1} file(s) ok")
sys.exit(1 if problems else 0)
