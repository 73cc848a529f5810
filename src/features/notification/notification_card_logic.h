#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>

// What a notification card shows, derived from its type and metadata text. Pure functions so that
// the rules are table-tested; the card draws what they return.
namespace NotificationCardLogic {

enum class Glyph { WithdrawArrow, DepositArrow, Transfer, Redemption, Premium, Savings, Wallet, Person, System, Bell };

struct TypeLook {
    Glyph glyph = Glyph::Bell;
    QColor plate; // the named colour; the card draws it at 22 % opacity
    bool operator==(const TypeLook &) const = default;
};

struct DetailRow {
    QString label;
    QString value;
    bool isState = false; // a state row draws a dot, green when ok, red otherwise
    bool ok = false;
    bool operator==(const DetailRow &) const = default;
};

// Types about money movements open to show their detail rows.
[[nodiscard]] bool isExpandable(const QString &type);
[[nodiscard]] TypeLook lookFor(const QString &type);
// A JSON object written as text; anything else (none, not JSON, not an object) gives an empty map.
[[nodiscard]] QJsonObject parseMetadata(const QString &text);
// The rows under an opened card, in the active language.
[[nodiscard]] QList<DetailRow> buildRows(const QString &type, const QJsonObject &metadata);
// The code under which translations are looked up: "en", "vi" or "zh" from any locale name.
[[nodiscard]] QString languageKey(const QString &localeName);

} // namespace NotificationCardLogic
