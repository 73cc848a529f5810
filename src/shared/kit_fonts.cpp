/*
 * Registers the bundled fonts with Qt's font database and keeps the resulting family names in one
 * static Families shared by the getters. Each getter calls install() first, so no separate call
 * has to precede it. A font that fails to load leaves its name empty, and the getter then answers
 * with a fallback family.
 */
#include "shared/kit_fonts.h"

#include "base/logging.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace {
struct Families {
    QString text;
    QString icon;
    QString mono;
    bool monoTried = false;
};

Families &families()
{
    static Families f;
    return f;
}

QString addFont(const QString &resource)
{
    // An uncompressed resource is handed over where it lies in the binary instead of as a copy.
    const QResource res(resource);
    // fromRawData() makes no copy, so the bytes must stay in place for as long as the font is
    // registered; compressed data has to go through the path overload.
    const int id = res.isValid() && res.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(
                             QByteArray::fromRawData(reinterpret_cast<const char *>(res.data()), res.size()))
                       : QFontDatabase::addApplicationFont(resource);
    if (id < 0) {
        qCWarning(lcUi) << "font could not be loaded:" << resource;
        return {};
    }
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    return names.isEmpty() ? QString() : names.first();
}
} // namespace

namespace KitFonts {

void install()
{
    static bool done = false;
    // Without a QGuiApplication this returns before setting done, so a later call can still
    // register the fonts.
    if (done || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    done = true;
    Families &f = families();
    for (const char *weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
        const QString name = addFont(QStringLiteral(":/Orva/assets/fonts/Inter-%1.otf").arg(QLatin1String(weight)));
        // The first weight that loads names the family, so one failed file does not leave it
        // empty.
        if (f.text.isEmpty())
            f.text = name;
    }
    f.icon = addFont(QStringLiteral(":/Orva/assets/fonts/MaterialIcons-Regular.ttf"));
    if (!f.text.isEmpty()) {
        QFont font(f.text);
        font.setPixelSize(14);
        QGuiApplication::setFont(font);
    }
}

QString textFamily()
{
    install();
    return families().text.isEmpty() ? QGuiApplication::font().family() : families().text;
}

QString iconFamily()
{
    install();
    return families().icon.isEmpty() ? QStringLiteral("Material Icons") : families().icon;
}

QString monoFamily()
{
    install();
    Families &f = families();
    if (!f.monoTried && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Set before loading, so a missing font is tried and logged once, not on every call.
        f.monoTried = true;
        f.mono = addFont(QStringLiteral(":/Orva/assets/fonts/JetBrainsMono-Regular.ttf"));
    }
    return f.mono.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : f.mono;
}

} // namespace KitFonts
