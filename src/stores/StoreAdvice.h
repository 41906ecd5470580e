#pragma once

#include "SqliteConnection.h"

#include <QString>

// Advice about a store that names the file and its folder and can work in
// the place the store is kept.
//
// A per-user store (in the user's data folder) is made by the program's
// start: a damaged one is kept aside and made again there, so the remedy is
// to let the program write in that folder, move the bad file aside, or point
// XDG_DATA_HOME elsewhere; installing again never touches that folder. A
// store beside the program came with it, so there a backup or installing
// again is what helps.

// The start names the folder it keeps the per-user stores in.
void noteStoresMadeAtStartIn(const QString &folder);
// Whether the store at storePath is one the start makes (and would make again).
bool isMadeAtStart(const QString &storePath);

// Whether the store and its folder can be written (a missing store counts
// when its folder can take it).
bool storePlaceWritable(const QString &storePath);

// Why a store in a read-only place cannot be changed, naming file and folder.
QString unwritablePlaceProblem(const QString &storePath);
// What to do about it: allow writing there, or (per-user) set XDG_DATA_HOME.
QString allowWritingRemedy(const QString &storePath);

// What to do about a store that is damaged, or a folder in its place.
QString replaceStoreRemedy(const QString &storePath);

// Puts the advice for the store's place in a failure of the engine: a place
// that cannot be written, a damaged file or a folder in the file's place.
void adviseForPlace(const QString &storePath, StoreFailure *failure);
