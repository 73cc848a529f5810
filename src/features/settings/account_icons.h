/*
 * Gives QML named one-character strings to show in the icon font, so screens write a role instead
 * of a raw code point. The values are fixed, which is why the properties are CONSTANT and the
 * getters static: they need no instance state and C++ can call them without the singleton.
 * Notification cards go another way and pass a number to notificationGlyph(), which picks from the
 * same getters. Adding a glyph takes both a property and a getter of the same name.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Glyphs of the icon font that the account, settings and notification screens use, named by role.
class AccountIcons final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(AccountIcons)
    Q_PROPERTY(QString lock READ lock CONSTANT)                         // password change
    Q_PROPERTY(QString language READ language CONSTANT)                 // language
    Q_PROPERTY(QString keyboard READ keyboard CONSTANT)                 // connection shortcut
    Q_PROPERTY(QString devices READ devices CONSTANT)                   // devices
    Q_PROPERTY(QString receipt READ receipt CONSTANT)                   // order history
    Q_PROPERTY(QString lan READ lan CONSTANT)                           // local proxy
    Q_PROPERTY(QString route READ route CONSTANT)                       // routing rules
    Q_PROPERTY(QString info READ info CONSTANT)                         // about
    Q_PROPERTY(QString deleteForever READ deleteForever CONSTANT)       // account deletion
    Q_PROPERTY(QString logout READ logout CONSTANT)                     // sign-out, session sign-out dialogs
    Q_PROPERTY(QString chevronRight READ chevronRight CONSTANT)         // row that opens a screen
    Q_PROPERTY(QString openInNew READ openInNew CONSTANT)               // row that opens a browser page
    Q_PROPERTY(QString smartphone READ smartphone CONSTANT)             // phone session
    Q_PROPERTY(QString computer READ computer CONSTANT)                 // computer session
    Q_PROPERTY(QString warning READ warning CONSTANT)                   // error views
    Q_PROPERTY(QString mail READ mail CONSTANT)                         // e-mail box
    Q_PROPERTY(QString link READ link CONSTANT)                         // outside identity
    Q_PROPERTY(QString copy READ copy CONSTANT)                         // copy buttons
    Q_PROPERTY(QString settings READ settings CONSTANT)                 // settings row, system notices
    Q_PROPERTY(QString dataUsage READ dataUsage CONSTANT)               // data tile
    Q_PROPERTY(QString timer READ timer CONSTANT)                       // free-time tile
    Q_PROPERTY(QString verified READ verified CONSTANT)                 // app version
    Q_PROPERTY(QString memory READ memory CONSTANT)                     // core engine
    Q_PROPERTY(QString desktop READ desktop CONSTANT)                   // operating system
    Q_PROPERTY(QString webPage READ webPage CONSTANT)                   // website
    Q_PROPERTY(QString policy READ policy CONSTANT)                     // privacy policy
    Q_PROPERTY(QString gavel READ gavel CONSTANT)                       // terms of use
    Q_PROPERTY(QString help READ help CONSTANT)                         // FAQ
    Q_PROPERTY(QString notificationsOff READ notificationsOff CONSTANT) // empty notification list
    Q_PROPERTY(QString expandMore READ expandMore CONSTANT)             // card chevron
    Q_PROPERTY(QString bin READ bin CONSTANT)                           // swipe to delete
    Q_PROPERTY(QString northEast READ northEast CONSTANT)               // withdrawal notice
    Q_PROPERTY(QString southWest READ southWest CONSTANT)               // deposit notice
    Q_PROPERTY(QString swapHoriz READ swapHoriz CONSTANT)               // transfer notice
    Q_PROPERTY(QString premium READ premium CONSTANT)                   // membership notice
    Q_PROPERTY(QString savings READ savings CONSTANT)                   // staking notice
    Q_PROPERTY(QString wallet READ wallet CONSTANT)                     // balance notice
    Q_PROPERTY(QString person READ person CONSTANT)                     // account notice
    Q_PROPERTY(QString bell READ bell CONSTANT)                         // other notices

public:
    // The default argument gives the class a default constructor, which the QML engine needs to
    // create the singleton by itself.
    explicit AccountIcons(QObject *parent = nullptr) : QObject(parent) {}

    // QChar holds one 16-bit unit, so a getter written this way can return code points up to
    // 0xffff. The values here lie in Unicode's private use area (0xe000 to 0xf8ff), where
    // characters have no standard meaning; text showing them must use the icon font, or another
    // font draws a blank box or an unrelated sign.
    static QString lock() { return QString(QChar(0xe897)); }
    static QString language() { return QString(QChar(0xe894)); }
    static QString keyboard() { return QString(QChar(0xe312)); }
    static QString devices() { return QString(QChar(0xe1b1)); }
    static QString receipt() { return QString(QChar(0xef6e)); }
    static QString lan() { return QString(QChar(0xeb2f)); }
    static QString route() { return QString(QChar(0xf184)); }
    static QString info() { return QString(QChar(0xe88e)); }
    static QString deleteForever() { return QString(QChar(0xe92b)); }
    // Shared by the sign-out rows and by notification glyph 3, so a new code point changes both.
    static QString logout() { return QString(QChar(0xe9ba)); }
    // Marks a row that stays inside the app, while openInNew() marks one that leaves it for the
    // browser.
    static QString chevronRight() { return QString(QChar(0xe5cc)); }
    static QString openInNew() { return QString(QChar(0xe89e)); }
    static QString smartphone() { return QString(QChar(0xe32c)); }
    // Differs from desktop(): this one stands for a session in the device list, that one for the
    // operating system.
    static QString computer() { return QString(QChar(0xe30a)); }
    static QString warning() { return QString(QChar(0xf083)); }
    static QString mail() { return QString(QChar(0xe0e1)); }
    static QString link() { return QString(QChar(0xe157)); }
    static QString copy() { return QString(QChar(0xe14d)); }
    // Used by the settings row and also as notification glyph 8.
    static QString settings() { return QString(QChar(0xe8b8)); }
    static QString dataUsage() { return QString(QChar(0xe1af)); }
    static QString timer() { return QString(QChar(0xe425)); }
    static QString verified() { return QString(QChar(0xe8e8)); }
    static QString memory() { return QString(QChar(0xe322)); }
    static QString desktop() { return QString(QChar(0xe30c)); }
    static QString webPage() { return QString(QChar(0xe80b)); }
    static QString policy() { return QString(QChar(0xea17)); }
    static QString gavel() { return QString(QChar(0xe90e)); }
    static QString help() { return QString(QChar(0xe887)); }
    static QString notificationsOff() { return QString(QChar(0xe7f6)); }
    // A separate glyph from chevronRight(), so cards that unfold and rows that navigate can be
    // changed independently.
    static QString expandMore() { return QString(QChar(0xe5cf)); }
    static QString bin() { return QString(QChar(0xe872)); }
    // Notification glyph 0, followed by southWest() as 1 and swapHoriz() as 2: money out, money in
    // and a transfer.
    static QString northEast() { return QString(QChar(0xf1e1)); }
    static QString southWest() { return QString(QChar(0xf1e5)); }
    static QString swapHoriz() { return QString(QChar(0xe8d4)); }
    // Notification glyph 4; savings(), wallet() and person() follow as 5, 6 and 7.
    static QString premium() { return QString(QChar(0xe7af)); }
    static QString savings() { return QString(QChar(0xe2eb)); }
    static QString wallet() { return QString(QChar(0xe850)); }
    static QString person() { return QString(QChar(0xe7fd)); }
    // Notification glyph 9 and also the fallback for numbers outside the table.
    static QString bell() { return QString(QChar(0xe7f4)); }

    // The glyph of a notification type look (NotificationCardLogic::Glyph order).
    Q_INVOKABLE static QString notificationGlyph(int glyph)
    {
        // The position in this array is the number callers pass, so it must follow the enum's
        // order: inserting an entry in the middle shifts the glyphs after it. For example, 0 gives
        // northEast() and 6 gives wallet(). The array is static, so the strings are built on the
        // first call and reused.
        static const QString glyphs[] = {northEast(), southWest(), swapHoriz(), logout(),   premium(),
                                         savings(),   wallet(),    person(),    settings(), bell()};
        // The bound 10 is the array's length written by hand and must change with it. Numbers
        // outside 0 to 9, such as -1 or 10, give the bell, so a card still has an icon.
        return glyph >= 0 && glyph < 10 ? glyphs[glyph] : bell();
    }
};
