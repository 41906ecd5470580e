#pragma once

#include <QString>
#include <QStringList>

class ApplicationPaths;

// What the start-up found and did in the user's store folder.
struct UserStoresOutcome
{
    bool ready = true; // both stores are in place
    QString problem; // why not, naming the file or folder
    QString remedy; // what the user can change about it
    QStringList setAside; // one sentence for each unusable store kept aside and made again
};

// The start of an installed program: the stores it writes live in the user's
// data folder, where they are made from the shipped scripts. A sound store
// that is already there is never touched, so the user's saved settings and
// last print-outs survive every later start and every upgrade; an empty or
// damaged one, or a folder in its place, is kept aside under a dated name
// and made again.
//
// Several copies may start at once: each builds under a name of its own and
// moves its store into place only while the place is free, so no copy ever
// sees half a store and the first one made is the one every copy uses. Each
// start also holds a lock file in the folder while it works there; holding
// it, a start clears the building files a start killed half way left
// (<store>.XXXXXX.new and its journal), which no living copy can be using.
UserStoresOutcome makeUserStores(const ApplicationPaths &paths);
