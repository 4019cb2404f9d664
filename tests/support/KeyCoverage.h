#pragma once

#include "store/SettingsStore.h"

#include <QString>
#include <QStringList>

// The setting keys of the store's table that names does not hold, so that a fixture of stored
// values cannot leave out the key of a control added later.
inline QStringList keysLeftOut(const QStringList &names)
{
    QStringList missing;
    for (const char *key : settingKeyNames) {
        if (!names.contains(QString::fromUtf8(key)))
            missing.append(QString::fromUtf8(key));
    }
    return missing;
}
