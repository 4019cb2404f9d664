#include "LiveTest.h"

// Placeholder until the live-test arguments land; keeps the libraries linkable.
VbError VbError::typeMismatch() { return {13, QStringLiteral("Typen unverträglich")}; }
VbError VbError::overflow() { return {6, QStringLiteral("Überlauf")}; }
std::variant<qint32, VbError> toVbLong(const QString &) { return VbError::typeMismatch(); }
std::variant<MsgBoxCall, VbError> msgBoxTestCall(const BoxSettings &) { return MsgBoxCall{}; }
std::variant<InputBoxCall, VbError> inputBoxTestCall(const BoxSettings &, const QDateTime &, const QLocale &)
{
    return InputBoxCall{};
}
QString inputBoxDefaultValue(const BoxSettings &, const QDateTime &, const QLocale &) { return {}; }
MsgBoxCall errorBoxCall(const VbError &) { return {}; }
MsgBoxCall wrongTabCall() { return {}; }
