#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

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
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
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
    static QVariantMap icons();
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
};
