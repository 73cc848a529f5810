/*
 * Offers QML one singleton for the colours, font, text sizes and glyphs of the diagnostics views,
 * with no values of its own. Apart from `icons`, its getters pass the call on to Theme, so the
 * look is decided there and the names here only pick a role. The glyphs sit in a second object
 * that the singleton owns and that QML reaches through `icons`. All properties are CONSTANT, so
 * QML bindings do not watch them for changes.
 */
#pragma once

#include "shared/icons.h"
#include "shared/theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The diagnostics names of Icons' glyphs, read in QML as DiagnosticsStyle.icons.play, ...
class DiagnosticsIcons : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_DISABLE_COPY_MOVE(DiagnosticsIcons)
    Q_PROPERTY(QString play READ play CONSTANT)
    Q_PROPERTY(QString stop READ stop CONSTANT)
    Q_PROPERTY(QString share READ share CONSTANT)
    Q_PROPERTY(QString refresh READ refresh CONSTANT)
    Q_PROPERTY(QString logs READ logs CONSTANT)
    Q_PROPERTY(QString hub READ hub CONSTANT)
    Q_PROPERTY(QString swap READ swap CONSTANT)
    Q_PROPERTY(QString terminal READ terminal CONSTANT)
    Q_PROPERTY(QString warning READ warning CONSTANT)
    Q_PROPERTY(QString history READ history CONSTANT)
    Q_PROPERTY(QString clearAll READ clearAll CONSTANT)
    Q_PROPERTY(QString send READ send CONSTANT)
    Q_PROPERTY(QString copy READ copy CONSTANT)
    Q_PROPERTY(QString link READ link CONSTANT)
    Q_PROPERTY(QString chip READ chip CONSTANT)
    Q_PROPERTY(QString device READ device CONSTANT)
    Q_PROPERTY(QString hourglass READ hourglass CONSTANT)
    Q_PROPERTY(QString check READ check CONSTANT)
    Q_PROPERTY(QString dropDown READ dropDown CONSTANT)
    Q_PROPERTY(QString appLogs READ appLogs CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)

public:
    // QML_ANONYMOUS lets QML use this type through a property but not create it. DiagnosticsStyle
    // holds the instance that QML reads.
    explicit DiagnosticsIcons(QObject *parent = nullptr) : QObject(parent) {}

    // Static, as there is no state to read; a property's READ function may still be static. A new
    // glyph needs both a getter here and a Q_PROPERTY above, or QML reads it as undefined.
    static QString play() { return Icons::play(); }
    static QString stop() { return Icons::stop(); }
    static QString share() { return Icons::share(); }
    static QString refresh() { return Icons::refresh(); }
    static QString logs() { return Icons::logs(); }
    static QString hub() { return Icons::hub(); }
    static QString swap() { return Icons::swap(); }
    static QString terminal() { return Icons::terminal(); }
    static QString warning() { return Icons::warning(); }
    static QString history() { return Icons::history(); }
    static QString clearAll() { return Icons::clearAll(); }
    static QString send() { return Icons::send(); }
    static QString copy() { return Icons::copy(); }
    static QString link() { return Icons::link(); }
    static QString chip() { return Icons::chip(); }
    static QString device() { return Icons::device(); }
    static QString hourglass() { return Icons::hourglass(); }
    static QString check() { return Icons::check(); }
    static QString dropDown() { return Icons::dropDown(); }
    static QString appLogs() { return Icons::appLogs(); }
    static QString back() { return Icons::back(); }
};

// The diagnostics names of the theme's tokens. Every diagnostics view reads Theme, Icons and
// DiagnosticsTexts; only the core log panel still reads these names until it moves over too.
class DiagnosticsStyle final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(DiagnosticsStyle)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor grey READ grey CONSTANT)
    Q_PROPERTY(QColor dim READ dim CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor dark READ dark CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor pickerFill READ pickerFill CONSTANT)
    Q_PROPERTY(QColor menuBackground READ menuBackground CONSTANT)
    Q_PROPERTY(QColor menuCard READ menuCard CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QString mono READ mono CONSTANT)
    // Glyphs of the bundled icon font by role: icons.play, icons.stop, ...
    Q_PROPERTY(DiagnosticsIcons *icons READ icons CONSTANT)
    // Text sizes, smallest first.
    Q_PROPERTY(int sizeTag READ sizeTag CONSTANT)
    Q_PROPERTY(int sizeTiny READ sizeTiny CONSTANT)
    Q_PROPERTY(int sizeSmall READ sizeSmall CONSTANT)
    Q_PROPERTY(int sizeBody READ sizeBody CONSTANT)
    Q_PROPERTY(int sizeField READ sizeField CONSTANT)
    Q_PROPERTY(int sizeTitle READ sizeTitle CONSTANT)
    Q_PROPERTY(int sizeDialogTitle READ sizeDialogTitle CONSTANT)

public:
    // The default argument lets the QML engine construct the singleton by itself.
    explicit DiagnosticsStyle(QObject *parent = nullptr) : QObject(parent) {}

    // The colour names stand for roles: red is the theme's error colour and amber its warning
    // colour. Choose them by meaning, since the shade is the theme's to set.
    static QColor accent();
    static QColor red();
    static QColor amber();
    static QColor grey();
    static QColor dim();
    static QColor text();
    static QColor dark();
    static QColor card();
    static QColor border();
    static QColor pickerFill();
    // The two menu colours come from the theme's console set, not from the page base and surface
    // behind dark() and card(), so the pairs can differ.
    static QColor menuBackground() { return Theme::consoleBackground(); }
    static QColor menuCard() { return Theme::consoleCard(); }
    static QColor white() { return Theme::white(); }
    static QString mono();
    // Points at a member that this object owns. Callers must not delete it or keep it longer than
    // the singleton.
    DiagnosticsIcons *icons() { return &m_icons; }
    static int sizeTag() { return Theme::tagSize(); }
    static int sizeTiny() { return Theme::tinySize(); }
    // The size names do not match the theme's one to one: sizeSmall is its caption size, while its
    // small size is called sizeBody here. Go by the function called, not by the name, when
    // replacing one with the other.
    static int sizeSmall() { return Theme::captionSize(); }
    static int sizeBody() { return Theme::smallSize(); }
    static int sizeField() { return Theme::labelSize(); }
    // Shifted in the same way: this is the theme's subtitle size, and its title size is used for
    // sizeDialogTitle.
    static int sizeTitle() { return Theme::subtitleSize(); }
    static int sizeDialogTitle() { return Theme::titleSize(); }

    // A function and not a property, because the result depends on the level of the row that asks.
    Q_INVOKABLE static QColor levelColor(const QString &level);
    // Whether a log row gets its coloured left border (errors and warnings).
    Q_INVOKABLE static bool levelMarked(const QString &level);
    // The padding lines up columns only in a fixed-width font, so it belongs with `mono`. As an
    // example, "warn" comes back as "WARN" and one space.
    Q_INVOKABLE static QString paddedLevel(const QString &level);
    // QML hands over numbers as doubles, which hold whole byte counts exactly up to 2^53.
    Q_INVOKABLE static QString bytes(double n);
    Q_INVOKABLE static QColor alpha(const QColor &c, double opacity);

private:
    // A member that also has this object as its QObject parent. Members are destroyed before the
    // QObject base deletes its children, and m_icons leaves the child list as it goes, so it is
    // not deleted twice.
    DiagnosticsIcons m_icons{this};
};
