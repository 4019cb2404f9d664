#include "Generator.h"

// Placeholder until the generator lands; keeps the libraries linkable.
GeneratedCode generateCode(const BoxSettings &settings)
{
    return {settings.txt_Dim, std::nullopt};
}
QString lineBreakSeparator(int) { return {}; }
QString convertLineBreaks(const QString &prompt, const QString &) { return prompt; }
int flagValue(const BoxSettings &) { return 0; }
