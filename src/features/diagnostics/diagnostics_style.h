#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// Glyphs of the bundled icon font by role, read in QML as DiagnosticsStyle.icons.play, ...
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
    explicit DiagnosticsIcons(QObject *parent = nullptr) : QObject(parent) {}

    static QString play() { return glyph(0xe037); }
    static QString stop() { return glyph(0xe047); }
    static QString share() { return glyph(0xe80d); }
    static QString refresh() { return glyph(0xe5d5); }
    static QString logs() { return glyph(0xe873); }
    static QString hub() { return glyph(0xe335); }
    static QString swap() { return glyph(0xe8d5); }
    static QString terminal() { return glyph(0xe86f); }
    static QString warning() { return glyph(0xe002); }
    static QString history() { return glyph(0xe889); }
    static QString clearAll() { return glyph(0xe0b8); }
    static QString send() { return glyph(0xe163); }
    static QString copy() { return glyph(0xe14d); }
    static QString link() { return glyph(0xe157); }
    static QString chip() { return glyph(0xe322); }
    static QString device() { return glyph(0xe325); }
    static QString hourglass() { return glyph(0xe88b); }
    static QString check() { return glyph(0xe5ca); }
    static QString dropDown() { return glyph(0xe5c5); }
    static QString appLogs() { return glyph(0xe8b0); }
    static QString back() { return glyph(0xe5c4); }

private:
    static QString glyph(char16_t c) { return QString(QChar(c)); }
};

// The look every diagnostics view shares: the palette (taken from the theme), the monospace family
// and the text sizes, plus the few formatting helpers the views need.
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
    explicit DiagnosticsStyle(QObject *parent = nullptr) : QObject(parent) {}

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
    // The developer menu's log viewer colours.
    static QColor menuBackground() { return QColor::fromRgb(0x21, 0x21, 0x21); }
    static QColor menuCard() { return QColor::fromRgb(0x31, 0x31, 0x31); }
    static QColor white() { return Qt::white; }
    static QString mono();
    DiagnosticsIcons *icons() { return &m_icons; }
    static int sizeTag() { return 9; }
    static int sizeTiny() { return 10; }
    static int sizeSmall() { return 11; }
    static int sizeBody() { return 12; }
    static int sizeField() { return 13; }
    static int sizeTitle() { return 16; }
    static int sizeDialogTitle() { return 18; }

    Q_INVOKABLE static QColor levelColor(const QString &level);
    // Whether a log row gets its coloured left border (errors and warnings).
    Q_INVOKABLE static bool levelMarked(const QString &level);
    Q_INVOKABLE static QString paddedLevel(const QString &level);
    Q_INVOKABLE static QString bytes(double n);
    Q_INVOKABLE static QColor alpha(const QColor &c, double opacity);

private:
    DiagnosticsIcons m_icons{this};
};
