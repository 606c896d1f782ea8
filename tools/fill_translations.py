#!/usr/bin/env python3
"""Fills translations into .ts files from a small JSON table per language.

Usage: fill_translations.py TS_FILE TABLE_JSON
The table maps source texts to a translation, or to a list of plural forms.
Entries already translated in the .ts file are left as they are.
"""
import json
import sys
import xml.etree.ElementTree as ET

ts_file, table_file = sys.argv[1], sys.argv[2]
table = json.load(open(table_file, encoding="utf-8"))
tree = ET.parse(ts_file)
for message in tree.iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    if source not in table or translation is None or translation.get("type") != "unfinished":
        continue
    value = table[source]
    if message.get("numerus") == "yes":
        for form in list(translation):
            translation.remove(form)
        for text in value:
            ET.SubElement(translation, "numerusform").text = text
    else:
        translation.text = value
    del translation.attrib["type"]
tree.write(ts_file, encoding="utf-8", xml_declaration=True)
