#pragma once

#include <QString>

// How a file operation of the store ended: done, or failed and why, in the words the user reads
// after "Die Notizen konnten nicht gespeichert werden: " ("auf dem Datenträger ist nicht genug
// Speicherplatz frei (…)"). Every operation that can fail for a reason the user should see returns
// one, so a failure and its reason travel together.
class Outcome {
public:
    static Outcome done() { return Outcome(); }
    static Outcome failed(const QString &reason)
    {
        Outcome outcome;
        outcome.m_failed = true;
        outcome.m_reason = reason;
        return outcome;
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    // Empty when the operation was done.
    const QString &reason() const { return m_reason; }

private:
    bool m_failed = false;
    QString m_reason;
};
