#pragma once

#include "data/schema/SchemaTypes.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"

// Builds databases from the schema tables: a table's definition, and a database file made
// complete by adding every table it lacks.

// The table's definition as the engine takes it: fields in order, with their types, sizes,
// zero-length rules and counters, and the table's indexes.
dao::TableDef tableDefinition(const schema::TableLayout& table);

// Appends every table of `database` that `target` lacks, in creation order; a table that
// exists keeps its fields and rows, whatever they are, and gains the indexes of the schema it
// lacks (a file made before an index was added to its table). The missing tables are made in one
// transaction (a first start makes a file's every table with one wait for the disk), and in it
// the schema's triggers when any is missing (all made anew, with `triggersMade`). A failing
// append is passed over; triggers are made only while the transaction holds the file and every
// table is there.
void addMissingTables(dao::Database& target, const schema::DatabaseLayout& database);

// Whether the file holds every trigger of the schema.
bool hasEveryTrigger(dao::Database& target, const schema::DatabaseLayout& database);

// Adds to an open database the indexes of the schema that its tables lack; a table that is
// missing, or an index that cannot be made (another workstation holds the file), is passed
// over and the file is used as it is.
void addMissingIndexes(dao::Database& target, const schema::DatabaseLayout& database);

// Adds to an open database the fields beyond the original format (`addedLater`) that its
// tables lack, Null in the rows they hold. A missing table, or a field that cannot be added
// (another workstation holds the file), is passed over: the program then works without it.
void addMissingFields(dao::Database& target, const schema::DatabaseLayout& database);

// Makes the database file `path` whole (its tables, fields and indexes) under a temporary name
// beside it, and puts it in place only while no file has that name, so no reader finds half a
// file and of two made at one moment one stays. Failures are logged and passed over.
void makeWholeDatabase(const QString& path, const schema::DatabaseLayout& database);

// Creates the database file when it is missing (with the schema's collating order, through
// makeWholeDatabase), then
// opens it shared into `handle` and adds the tables it lacks. A handle already open on the
// file is kept, so the recordsets opened from it and the new ones share one connection. A step
// that fails is passed over: when the file can be neither created nor opened, `handle` keeps
// what it held.
void completeDatabase(dao::Database& handle, const schema::DatabaseLayout& database);
