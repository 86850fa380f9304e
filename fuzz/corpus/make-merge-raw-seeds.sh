#!/usr/bin/env bash
# Makes the raw database seeds of merge/ (small files of 512-byte pages, a few KB each) with
# SQLite's shell: a person table of two persons, as the source's Personal.mdb, and a main file
# holding one operation, as the raw Corvane.mdb of a text input.
set -euo pipefail
cd "$(dirname "$0")/merge"
make() { rm -f "$1"; sqlite3 "$1" "PRAGMA page_size = 512; $2 VACUUM;"; }
make raw-small-persons.mdb "CREATE TABLE _dao_database (key TEXT PRIMARY KEY, value);
  INSERT INTO _dao_database VALUES ('format', '1');
  CREATE TABLE IDCard (Key INTEGER PRIMARY KEY, Name TEXT, Sex TEXT, Option1 TEXT);
  CREATE INDEX NameKey ON IDCard (Name);
  INSERT INTO IDCard (Name, Sex) VALUES ('Ali Veli', 'E'), ('Ayşe Kaya', 'K');"
make main.tmp "CREATE TABLE Operation (\"Count\" INTEGER, Name TEXT, Speciality INTEGER);
  INSERT INTO Operation VALUES (1, 'Can Er', 2);"
{ printf '#sql Personal.mdb\nINSERT INTO IDCard (Name) VALUES (%s);\n#raw Corvane.mdb\n' "'Can Er'"; cat main.tmp; } \
  > raw-small-main.txt
rm -f main.tmp
