#include "features/diagnostics/diagnostics_texts.h"

#include "features/diagnostics/diagnostics_text.h"

QString DiagnosticsTexts::paddedLevel(const QString &level)
{
    return DiagnosticsText::paddedLevel(level);
}

QString DiagnosticsTexts::bytes(double n)
{
    return DiagnosticsText::bytes(qint64(n));
}
