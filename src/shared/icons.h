#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Glyphs of the bundled icon font (Material Icons), named by their role so that screens never spell a
// code point. Use them with the `Icon` item, whose font is the icon font.
class Icons final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(Icons)

    Q_PROPERTY(QString home READ home CONSTANT)                       // home tab of the sidebar
    Q_PROPERTY(QString account READ account CONSTANT)                 // account tab of the sidebar
    Q_PROPERTY(QString power READ power CONSTANT)                     // power button
    Q_PROPERTY(QString back READ back CONSTANT)                       // back button
    Q_PROPERTY(QString bell READ bell CONSTANT)                       // notification bell (outline)
    Q_PROPERTY(QString checkCircle READ checkCircle CONSTANT)         // success toast
    Q_PROPERTY(QString errorCircle READ errorCircle CONSTANT)         // error toast, error views
    Q_PROPERTY(QString warningTriangle READ warningTriangle CONSTANT) // warning toast
    Q_PROPERTY(QString infoCircle READ infoCircle CONSTANT)           // info toast, notes
    Q_PROPERTY(QString close READ close CONSTANT)                     // close cross, clear buttons
    Q_PROPERTY(QString refresh READ refresh CONSTANT)                 // refresh
    Q_PROPERTY(QString sync READ sync CONSTANT)                       // routing region switch
    Q_PROPERTY(QString globe READ globe CONSTANT)                     // globe: smart connect, fallback flags
    Q_PROPERTY(QString premium READ premium CONSTANT)                 // premium badge
    Q_PROPERTY(QString eyeOpen READ eyeOpen CONSTANT)                 // password shown
    Q_PROPERTY(QString eyeOff READ eyeOff CONSTANT)                   // password hidden
    Q_PROPERTY(QString search READ search CONSTANT)                   // search field
    Q_PROPERTY(QString searchOff READ searchOff CONSTANT)             // empty search results
    Q_PROPERTY(QString route READ route CONSTANT)                     // routing note
    Q_PROPERTY(QString smart READ smart CONSTANT)                     // smart connect card
    Q_PROPERTY(QString linkMode READ linkMode CONSTANT)               // proxy-mode card
    Q_PROPERTY(QString data READ data CONSTANT)                       // available data stat
    Q_PROPERTY(QString devices READ devices CONSTANT)                 // device allowance stat
    Q_PROPERTY(QString latency READ latency CONSTANT)                 // latency stat
    Q_PROPERTY(QString download READ download CONSTANT)               // download rate
    Q_PROPERTY(QString upload READ upload CONSTANT)                   // upload rate
    Q_PROPERTY(QString chevronDown READ chevronDown CONSTANT)         // menu chevron
    Q_PROPERTY(QString arrowUp READ arrowUp CONSTANT)                 // ascending
    Q_PROPERTY(QString arrowDown READ arrowDown CONSTANT)             // descending
    Q_PROPERTY(QString place READ place CONSTANT)                     // fallback of a card without icon
    Q_PROPERTY(QString timer READ timer CONSTANT)                     // free time
    Q_PROPERTY(QString nodes READ nodes CONSTANT)                     // staking: network nodes row
    Q_PROPERTY(QString dailyRewards READ dailyRewards CONSTANT)       // staking: daily rewards row
    Q_PROPERTY(QString yearRewards READ yearRewards CONSTANT)         // staking: 365-day rewards row
    Q_PROPERTY(QString apy READ apy CONSTANT)                         // staking: APY row
    Q_PROPERTY(QString stakingTime READ stakingTime CONSTANT)         // staking: staking time row
    Q_PROPERTY(QString receipt READ receipt CONSTANT)                 // history of orders and rewards
    Q_PROPERTY(QString appLogs READ appLogs CONSTANT)                 // app log viewer
    Q_PROPERTY(QString hourglass READ hourglass CONSTANT)             // pending, loading
    Q_PROPERTY(QString chevronRight READ chevronRight CONSTANT)       // row that opens more
    Q_PROPERTY(QString wifiOff READ wifiOff CONSTANT)                 // no connection
    Q_PROPERTY(QString timerOff READ timerOff CONSTANT)               // expired
    Q_PROPERTY(QString error READ error CONSTANT)                     // failed state
    Q_PROPERTY(QString warning READ warning CONSTANT)                 // warning notes
    Q_PROPERTY(QString wallet READ wallet CONSTANT)                   // wallet payment
    Q_PROPERTY(QString bolt READ bolt CONSTANT)                       // speed benefit
    Q_PROPERTY(QString shield READ shield CONSTANT)                   // security benefit
    Q_PROPERTY(QString star READ star CONSTANT)                       // any other benefit
    Q_PROPERTY(QString check READ check CONSTANT)                     // done, selected
    Q_PROPERTY(QString clock READ clock CONSTANT)                     // time notes
    Q_PROPERTY(QString money READ money CONSTANT)                     // amounts
    Q_PROPERTY(QString storefront READ storefront CONSTANT)           // points store
    Q_PROPERTY(QString taskAlt READ taskAlt CONSTANT)                 // every task done
    Q_PROPERTY(QString play READ play CONSTANT)                       // start streaming
    Q_PROPERTY(QString stop READ stop CONSTANT)                       // stop streaming
    Q_PROPERTY(QString share READ share CONSTANT)                     // export
    Q_PROPERTY(QString logs READ logs CONSTANT)                       // core logs
    Q_PROPERTY(QString hub READ hub CONSTANT)                         // proxies
    Q_PROPERTY(QString swap READ swap CONSTANT)                       // connections
    Q_PROPERTY(QString terminal READ terminal CONSTANT)               // API console
    Q_PROPERTY(QString history READ history CONSTANT)                 // earlier logs
    Q_PROPERTY(QString clearAll READ clearAll CONSTANT)               // clear a list
    Q_PROPERTY(QString send READ send CONSTANT)                       // send a request
    Q_PROPERTY(QString copy READ copy CONSTANT)                       // copy
    Q_PROPERTY(QString link READ link CONSTANT)                       // addresses
    Q_PROPERTY(QString chip READ chip CONSTANT)                       // core
    Q_PROPERTY(QString device READ device CONSTANT)                   // this device
    Q_PROPERTY(QString dropDown READ dropDown CONSTANT)               // picker arrow

public:
    explicit Icons(QObject *parent = nullptr) : QObject(parent) {}

    static QString home() { return QString(QChar(0xe88a)); }
    static QString account() { return QString(QChar(0xe7fd)); }
    static QString power() { return QString(QChar(0xe8ac)); }
    static QString back() { return QString(QChar(0xe5c4)); }
    static QString bell() { return QString(QChar(0xe7f5)); }
    static QString checkCircle() { return QString(QChar(0xe92d)); }
    static QString errorCircle() { return QString(QChar(0xe001)); }
    static QString warningTriangle() { return QString(QChar(0xf083)); }
    static QString infoCircle() { return QString(QChar(0xe88f)); }
    static QString close() { return QString(QChar(0xe5cd)); }
    static QString refresh() { return QString(QChar(0xe5d5)); }
    static QString sync() { return QString(QChar(0xe627)); }
    static QString globe() { return QString(QChar(0xe80b)); }
    static QString premium() { return QString(QChar(0xe7af)); }
    static QString eyeOpen() { return QString(QChar(0xe8f4)); }
    static QString eyeOff() { return QString(QChar(0xe8f5)); }
    static QString search() { return QString(QChar(0xe8b6)); }
    static QString searchOff() { return QString(QChar(0xea76)); }
    static QString route() { return QString(QChar(0xeacd)); }
    static QString smart() { return QString(QChar(0xe65f)); }
    static QString linkMode() { return QString(QChar(0xf184)); }
    static QString data() { return QString(QChar(0xe1af)); }
    static QString devices() { return QString(QChar(0xe1b1)); }
    static QString latency() { return QString(QChar(0xe9e4)); }
    static QString download() { return QString(QChar(0xf090)); }
    static QString upload() { return QString(QChar(0xf09b)); }
    static QString chevronDown() { return QString(QChar(0xe5cf)); }
    static QString arrowUp() { return QString(QChar(0xe5d8)); }
    static QString arrowDown() { return QString(QChar(0xe5db)); }
    static QString place() { return QString(QChar(0xe55f)); }
    static QString timer() { return QString(QChar(0xe425)); }
    static QString nodes() { return QString(QChar(0xe9f4)); }
    static QString dailyRewards() { return QString(QChar(0xe2eb)); }
    static QString yearRewards() { return QString(QChar(0xe8e5)); }
    static QString apy() { return QString(QChar(0xeb58)); }
    static QString stakingTime() { return QString(QChar(0xe8b5)); }
    static QString receipt() { return QString(QChar(0xe8b0)); }
    static QString appLogs() { return QString(QChar(0xe8b0)); }
    static QString hourglass() { return QString(QChar(0xe88b)); }
    static QString chevronRight() { return QString(QChar(0xe5cc)); }
    static QString wifiOff() { return QString(QChar(0xe648)); }
    static QString timerOff() { return QString(QChar(0xe426)); }
    static QString error() { return QString(QChar(0xe000)); }
    static QString warning() { return QString(QChar(0xe002)); }
    static QString wallet() { return QString(QChar(0xe850)); }
    static QString bolt() { return QString(QChar(0xea0b)); }
    static QString shield() { return QString(QChar(0xe32a)); }
    static QString star() { return QString(QChar(0xe838)); }
    static QString check() { return QString(QChar(0xe5ca)); }
    static QString clock() { return QString(QChar(0xe8b5)); }
    static QString money() { return QString(QChar(0xe227)); }
    static QString storefront() { return QString(QChar(0xea12)); }
    static QString taskAlt() { return QString(QChar(0xe2e6)); }
    static QString play() { return QString(QChar(0xe037)); }
    static QString stop() { return QString(QChar(0xe047)); }
    static QString share() { return QString(QChar(0xe80d)); }
    static QString logs() { return QString(QChar(0xe873)); }
    static QString hub() { return QString(QChar(0xe335)); }
    static QString swap() { return QString(QChar(0xe8d5)); }
    static QString terminal() { return QString(QChar(0xe86f)); }
    static QString history() { return QString(QChar(0xe889)); }
    static QString clearAll() { return QString(QChar(0xe0b8)); }
    static QString send() { return QString(QChar(0xe163)); }
    static QString copy() { return QString(QChar(0xe14d)); }
    static QString link() { return QString(QChar(0xe157)); }
    static QString chip() { return QString(QChar(0xe322)); }
    static QString device() { return QString(QChar(0xe325)); }
    static QString dropDown() { return QString(QChar(0xe5c5)); }

    // The glyph of a plan benefit by its key (any case); an unknown key shows a star.
    Q_INVOKABLE static QString benefitIcon(const QString &key);
};
