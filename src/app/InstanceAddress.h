#pragma once

#include <QCoreApplication>
#include <QString>

// Where the running Parlanto of this user answers: the name of its local socket, and the lock file
// that lets one start at a time find out whether it becomes that instance. On Unix both live in a
// folder that belongs to this user alone — "parlanto" in $XDG_RUNTIME_DIR, or "parlanto-<uid>" in
// the temporary folder when that is not set — so that no other user can put a socket of theirs in
// our way. On Windows the socket is a named pipe named after the user's security identifier, open
// to that user only.
struct InstanceAddress {
    Q_DECLARE_TR_FUNCTIONS(InstanceAddress)

public:
    QString socketName;
    QString lockFile;
    QString problem; // why there is no safe place; socketName and lockFile are then empty

    static InstanceAddress forThisUser();
};
