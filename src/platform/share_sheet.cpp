/*
 * Puts plain text on the application's clipboard and reads it back; share() turns empty text away,
 * which leaves the clipboard's content alone.
 */
#include "platform/share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>

bool ShareSheet::share(const QString &text) const
{
    if (text.isEmpty())
        return false;
    copy(text);
    return true;
}

void ShareSheet::copy(const QString &text) const
{
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString ShareSheet::clipboardText() const
{
    auto *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}
