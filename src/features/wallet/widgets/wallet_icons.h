/*
 * Translates icon names into one-character strings for text drawn in an icon font. The table is a
 * constant local to the lookup method, so the singleton keeps no state of its own and a caller
 * gets exactly one character whatever name it passes.
 */
#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// Glyphs of the icon font that the wallet screens use, looked up by role name ("copy", "deposit"
// icons named by WalletView::txKind). An unknown name gives the two-way arrows.
class WalletIcons final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(WalletIcons)
public:
    explicit WalletIcons(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString of(const QString &name) const
    {
        // Built on the first call and shared by later ones. Keys match exactly, case included, so
        // "Copy" misses the "copy" entry. Each code fits in one char16_t, which is why a single
        // QChar can carry it.
        static const QHash<QString, char16_t> glyphs = {
            {QStringLiteral("arrowDownLeft"), 0xe0b5}, {QStringLiteral("arrowUpRight"), 0xe0b2},
            {QStringLiteral("trendingUp"), 0xe8e5},    {QStringLiteral("cart"), 0xe8cc},
            {QStringLiteral("swapHoriz"), 0xe8d4},     {QStringLiteral("giftCard"), 0xe8f6},
            {QStringLiteral("plusCircle"), 0xe148},    {QStringLiteral("minusCircle"), 0xe15d},
            {QStringLiteral("tune"), 0xe429},          {QStringLiteral("copy"), 0xe14d},
            {QStringLiteral("openInNew"), 0xe89e},     {QStringLiteral("calendar"), 0xe935},
            {QStringLiteral("refresh"), 0xe5d5},       {QStringLiteral("receipt"), 0xe8b0},
            {QStringLiteral("edit"), 0xe3c9},          {QStringLiteral("delete"), 0xe872},
            {QStringLiteral("add"), 0xe145},           {QStringLiteral("search"), 0xe8b6},
            {QStringLiteral("paste"), 0xe14f},         {QStringLiteral("book"), 0xe0ba},
            {QStringLiteral("sparkle"), 0xe3e4},       {QStringLiteral("info"), 0xe88e},
            {QStringLiteral("error"), 0xe000},         {QStringLiteral("warning"), 0xe002},
            {QStringLiteral("chevronDown"), 0xe5cf},   {QStringLiteral("expandLess"), 0xe5ce},
            {QStringLiteral("check"), 0xe5ca},         {QStringLiteral("share"), 0xe80d},
        };
        // The fallback repeats the code listed for swapHoriz; to keep the two alike, change both.
        return QString(QChar(glyphs.value(name, 0xe8d4)));
    }
};
