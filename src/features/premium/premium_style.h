/*
 * Gives QML one shared set of text sizes, colours and icon glyphs for the premium screens. Each
 * property is CONSTANT and has no change signal, so its value must stay the same for the life of
 * the object. The sizes are plain members, while colours and glyphs come from static functions,
 * which lets benefitIcon() pick a glyph without an instance.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// Text sizes, status colours and icon glyphs of the premium screens (Material Icons code points).
class PremiumStyle final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(PremiumStyle)
    Q_PROPERTY(int caption MEMBER m_caption CONSTANT)
    Q_PROPERTY(int small MEMBER m_small CONSTANT)
    Q_PROPERTY(int body MEMBER m_body CONSTANT)
    Q_PROPERTY(int label MEMBER m_label CONSTANT)
    Q_PROPERTY(int title MEMBER m_title CONSTANT)
    Q_PROPERTY(int headline MEMBER m_headline CONSTANT)
    Q_PROPERTY(int display MEMBER m_display CONSTANT)
    Q_PROPERTY(QColor neutral READ neutral CONSTANT) // grey of neutral states
    Q_PROPERTY(QColor muted READ muted CONSTANT)     // status without a colour of its own
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QString receipt READ receipt CONSTANT)
    Q_PROPERTY(QString hourglass READ hourglass CONSTANT)
    Q_PROPERTY(QString chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(QString wifiOff READ wifiOff CONSTANT)
    Q_PROPERTY(QString timerOff READ timerOff CONSTANT)
    Q_PROPERTY(QString error READ error CONSTANT)
    Q_PROPERTY(QString wallet READ wallet CONSTANT)
    Q_PROPERTY(QString warning READ warning CONSTANT)
    Q_PROPERTY(QString bolt READ bolt CONSTANT)
    Q_PROPERTY(QString globe READ globe CONSTANT)
    Q_PROPERTY(QString shield READ shield CONSTANT)
    Q_PROPERTY(QString crown READ crown CONSTANT)
    Q_PROPERTY(QString devices READ devices CONSTANT)
    Q_PROPERTY(QString star READ star CONSTANT)
    Q_PROPERTY(QString check READ check CONSTANT)
    Q_PROPERTY(QString clock READ clock CONSTANT)
    Q_PROPERTY(QString money READ money CONSTANT)
    Q_PROPERTY(QString refresh READ refresh CONSTANT)
public:
    explicit PremiumStyle(QObject *parent = nullptr) : QObject(parent) {}

    // The values read as alpha, red, green, blue. fromRgba() keeps the alpha byte, which QColor's
    // constructor from a QRgb would ignore.
    static QColor neutral() { return QColor::fromRgba(0xFF6B6F7E); }
    static QColor muted() { return QColor::fromRgba(0xFF9A9DAB); }
    static QColor onAccent() { return QColor::fromRgba(0xFF0A0A0A); }
    // The one translucent colour here: alpha 0xB3 is 179 of 255, about 70 percent, so what lies
    // beneath still shows through.
    static QColor scrim() { return QColor::fromRgba(0xB30A0B0E); }
    // Each glyph is a one-character string, not an image, so the text that shows it must use the
    // icon font.
    static QString receipt() { return glyph(0xe8b0); }
    static QString hourglass() { return glyph(0xe88b); }
    static QString chevronRight() { return glyph(0xe5cc); }
    static QString wifiOff() { return glyph(0xe648); }
    static QString timerOff() { return glyph(0xe426); }
    static QString error() { return glyph(0xe000); }
    static QString wallet() { return glyph(0xe850); }
    static QString warning() { return glyph(0xe002); }
    static QString bolt() { return glyph(0xea0b); }
    static QString globe() { return glyph(0xe80b); }
    static QString shield() { return glyph(0xe32a); }
    static QString crown() { return glyph(0xe7af); }
    static QString devices() { return glyph(0xe1b1); }
    static QString star() { return glyph(0xe838); }
    static QString check() { return glyph(0xe5ca); }
    static QString clock() { return glyph(0xe8b5); }
    static QString money() { return glyph(0xe227); }
    static QString refresh() { return glyph(0xe5d5); }

    // The benefit icon for a key, matched in lower case.
    Q_INVOKABLE static QString benefitIcon(const QString &key);

private:
    // A char16_t holds one UTF-16 unit, so this works for code points up to 0xFFFF; a higher one
    // would need a surrogate pair.
    static QString glyph(char16_t c) { return QString(QChar(c)); }
    // Set here and not written again in this class, as the CONSTANT properties require; QML
    // bindings would not notice a later change.
    int m_caption = 12;
    int m_small = 13;
    int m_body = 14;
    int m_label = 15;
    int m_title = 18;
    int m_headline = 24;
    int m_display = 32;
};
