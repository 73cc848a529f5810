#include "screen_rig.h"
#include "shared/toast_center.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::shown;

// Where `item` stands in `in`'s coordinates.
QRectF placeIn(QQuickItem *item, QQuickItem *in)
{
    return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
}

QQuickItem *itemProperty(QObject *o, const char *name)
{
    return o->property(name).value<QQuickItem *>();
}

} // namespace

// The kit's containers show items that their callers wrote in their own files: placed inside the
// container, sized by it where it says so, and out of the scene once replaced.
class TstSharedKitSlots final : public QObject {
    Q_OBJECT
    Screen::Rig m_rig{QStringLiteral("tst_shared_kit_slots"), {420, 480}, Screen::Language::Fixed};

    QQuickItem *load(const QByteArray &qml)
    {
        QQuickItem *item = m_rig.load(qml);
        if (item)
            m_rig.show();
        return item;
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(shown(item));
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_rig.window(), Qt::LeftButton, {}, p.toPoint());
    }

private Q_SLOTS:
    void init() { m_rig.start(); }
    void cleanup() { m_rig.stop(); }

    // A sheet tile puts its leading view after a 12 px inset and its trailing view against the
    // right inset, and gives the title what is left between them.
    void optionTilePlacesItsViews_data()
    {
        QTest::addColumn<QByteArray>("views");
        QTest::addColumn<qreal>("titleWidth");
        QTest::newRow("none") << QByteArray() << 300.0 - 24;
        QTest::newRow("leading") << QByteArray("leading: Rectangle { objectName: 'lead'; width: 30; height: 20 }")
                                 << 300.0 - 24 - 42;
        QTest::newRow("trailing") << QByteArray("trailing: Rectangle { objectName: 'trail'; width: 40; height: 10 }")
                                  << 300.0 - 24 - 48;
        QTest::newRow("both") << QByteArray("leading: Rectangle { objectName: 'lead'; width: 30; height: 20 }\n"
                                            "trailing: Rectangle { objectName: 'trail'; width: 40; height: 10 }")
                              << 300.0 - 24 - 42 - 48;
    }
    void optionTilePlacesItsViews()
    {
        QFETCH(QByteArray, views);
        QFETCH(qreal, titleWidth);
        QQuickItem *tile = load("AppSheetOptionTile { width: 300; title: 'Tokyo'\n" + views + "\n}");
        QVERIFY(tile);
        QCOMPARE(find(tile, "tileTitle")->width(), titleWidth);
        const qreal middle = tile->height() / 2;
        if (views.contains("lead")) {
            QQuickItem *lead = find(tile, "lead");
            QVERIFY(lead && shown(lead));
            QCOMPARE(placeIn(lead, tile), QRectF(12, middle - 10, 30, 20));
        }
        if (views.contains("trail")) {
            QQuickItem *trail = find(tile, "trail");
            QVERIFY(trail && shown(trail));
            QCOMPARE(placeIn(trail, tile), QRectF(300 - 12 - 40, middle - 5, 40, 10));
        }
    }

    // A dialog's content takes the dialog's text width in place of the message; content that is
    // replaced leaves the dialog and is hidden, so that nothing in it runs on unseen.
    void dialogContentIsReplacedWhole()
    {
        QQuickItem *dialog = load("AppDialog { width: 300; title: 'Update'; message: 'Plain'\n"
                                  "property Item first: Column { objectName: 'first'; AppText { text: 'one' } }\n"
                                  "property Item second: Rectangle { objectName: 'second'; height: 20 }\n"
                                  "content: first }");
        QVERIFY(dialog);
        QQuickItem *first = itemProperty(dialog, "first");
        QQuickItem *second = itemProperty(dialog, "second");
        QCOMPARE(find(dialog, "first"), first);
        QVERIFY(shown(first));
        QCOMPARE(first->width(), 300.0 - 44);
        QVERIFY(!find(dialog, "dialogMessage")->isVisible());

        dialog->setProperty("content", QVariant::fromValue(second));
        QCOMPARE(find(dialog, "second"), second);
        QCOMPARE(second->width(), 300.0 - 44);
        QVERIFY(!find(dialog, "first"));
        QVERIFY(!first->isVisible());

        dialog->setProperty("content", QVariant::fromValue<QQuickItem *>(nullptr));
        QVERIFY(!find(dialog, "second"));
        QVERIFY(!second->isVisible());
        QVERIFY(find(dialog, "dialogMessage")->isVisible());
        QCOMPARE(find(dialog, "dialogContent")->height(), 0.0);
    }

    // The eye button of an obscured field stands where a suffix would; a field's own suffix wins.
    void textFieldSuffixOrEye_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("eye");
        QTest::addColumn<bool>("suffix");
        QTest::newRow("plain") << QByteArray("AppTextField { width: 320 }") << false << false;
        QTest::newRow("obscured") << QByteArray("AppTextField { width: 320; obscure: true }") << true << false;
        QTest::newRow("suffix") << QByteArray("AppTextField { width: 320; suffix: Rectangle { objectName: 'unit'; "
                                              "width: 24; height: 24 } }")
                                << false << true;
        QTest::newRow("obscured with suffix")
            << QByteArray("AppTextField { width: 320; obscure: true; suffix: Rectangle { objectName: 'unit'; "
                          "width: 24; height: 24 } }")
            << false << true;
    }
    void textFieldSuffixOrEye()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, eye);
        QFETCH(bool, suffix);
        QQuickItem *root = load(field);
        QVERIFY(root);
        QQuickItem *input = find(root, "textInput");
        QCOMPARE(find(root, "obscureToggle") != nullptr, eye);
        QCOMPARE(find(root, "unit") != nullptr, suffix);
        if (QQuickItem *end = find(root, eye ? "obscureToggle" : "unit")) {
            QVERIFY(shown(end));
            // The text stops where the suffix starts; the suffix stands 6 px inside the border.
            QCOMPARE(placeIn(end, root).right(), 320.0 - 6);
            QCOMPARE(placeIn(input, root).right(), placeIn(end, root).left());
        } else {
            QCOMPARE(placeIn(input, root).right(), 320.0 - 6);
        }
        if (eye) {
            QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password
            click(find(root, "obscureToggle"));
            QCOMPARE(input->property("echoMode").toInt(), 0); // TextInput.Normal
        }
    }

    // A flag shows when its code has one; otherwise the fallback stands in and sizes the glyph.
    void flagOrFallback_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("flag");
        QTest::newRow("known code") << QByteArray("JP") << true;
        QTest::newRow("no code") << QByteArray() << false;
        QTest::newRow("code without a flag") << QByteArray("QQ") << false;
    }
    void flagOrFallback()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, flag);
        QQuickItem *glyph = load("CountryFlagGlyph { isoCode: '" + code +
                                 "'; size: 18\n"
                                 "fallback: Rectangle { objectName: 'globe'; width: 20; height: 16 } }");
        QVERIFY(glyph);
        QCOMPARE(glyph->property("showsFlag").toBool(), flag);
        QQuickItem *fallback = find(glyph, "globe");
        QVERIFY(fallback);
        QCOMPARE(shown(fallback), !flag);
        QCOMPARE(glyph->implicitWidth(), flag ? 24.0 : 20.0);
        QCOMPARE(glyph->implicitHeight(), flag ? 18.0 : 16.0);
    }

    // The bar's leading item replaces the back button; its title item replaces the title text.
    void appBarLeadingAndTitleItems()
    {
        QQuickItem *bar = load("SharedAppBar { width: 400; title: 'Plain'; canGoBack: true\n"
                               "leading: Rectangle { objectName: 'logo'; width: 32; height: 32 }\n"
                               "titleItem: Rectangle { objectName: 'badge'; width: 80; height: 24 } }");
        QVERIFY(bar);
        QVERIFY(!find(bar, "appBackButton")->isVisible());
        QVERIFY(!find(bar, "appBarTitle")->isVisible());
        QVERIFY(shown(find(bar, "logo")));
        QCOMPARE(placeIn(find(bar, "logo"), bar), QRectF(16, 12, 32, 32));
        QVERIFY(shown(find(bar, "badge")));
        QCOMPARE(placeIn(find(bar, "badge"), bar), QRectF(160, 16, 80, 24));
    }

    // A sheet's own body fills the area under the title; its trailing item stands right of the title.
    void sheetBodyAndTrailing()
    {
        QQuickItem *sheet = load("AppSheetContainer { width: 400; expand: true; maxHeight: 300; title: 'Nodes'\n"
                                 "trailing: Rectangle { objectName: 'refresh'; width: 40; height: 40 }\n"
                                 "body: Rectangle { objectName: 'list' } }");
        QVERIFY(sheet);
        QQuickItem *list = find(sheet, "list");
        QVERIFY(list && shown(list));
        QVERIFY(!find(sheet, "sheetFlickable")->isVisible());
        QCOMPARE(list->width(), 400.0);
        const QRectF body = placeIn(list, sheet);
        QCOMPARE(body.bottom(), 300.0);
        QCOMPARE(body.top(), placeIn(find(sheet, "sheetTitle")->parentItem(), sheet).bottom() + 4);
        QQuickItem *refresh = find(sheet, "refresh");
        QVERIFY(refresh && shown(refresh));
        QCOMPARE(placeIn(refresh, sheet).right(), 400.0 - 8);
    }

    // The fade's mask follows how much is left to scroll: its effect finds the fade it belongs to.
    void scrollFadeMaskReadsItsFade()
    {
        QQuickItem *fade = load("ScrollBottomFade { width: 200; height: 100; fadeHeight: 40; flickable: list\n"
                                "Flickable { id: list; anchors.fill: parent; contentHeight: 500 } }");
        QVERIFY(fade);
        QVERIFY(fade->property("amount").toReal() > 0);
        QQuickItem *mask = nullptr;
        for (QQuickItem *child : fade->childItems())
            if (child->property("maskSource").isValid())
                mask = child;
        QVERIFY2(mask, "no mask while there is more to scroll");
        QCOMPARE(itemProperty(mask, "fade"), fade);
    }

    // A sheet of options shows a token's logo before each option only when asked to, and closes with
    // the index of the option tapped.
    void optionSheetRows_data()
    {
        QTest::addColumn<bool>("withIcons");
        QTest::newRow("tokens") << true;
        QTest::newRow("networks") << false;
    }
    void optionSheetRows()
    {
        QFETCH(bool, withIcons);
        QQuickItem *sheet = load("OptionSheet { width: 400; withIcons: " + QByteArray(withIcons ? "true" : "false") +
                                 "\noptions: [{ title: 'USDT', symbol: 'USDT', selected: true }, "
                                 "{ title: 'TRX', subtitle: 'Tron', symbol: 'TRX' }] }");
        QVERIFY(sheet);
        // The rows stand one under the other in the sheet's column, in the order of the options.
        QQuickItem *first = find(sheet, "sheetOption");
        QVERIFY(first);
        QList<QQuickItem *> rows;
        for (QQuickItem *item : first->parentItem()->childItems())
            if (item->objectName() == QLatin1String("sheetOption") && shown(item))
                rows << item;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1)->property("index").toInt(), 1);
        for (QQuickItem *row : rows) {
            QQuickItem *logo = itemProperty(row, "leading");
            QCOMPARE(logo != nullptr, withIcons);
            if (logo) {
                QVERIFY(shown(logo) && row->isAncestorOf(logo));
                QCOMPARE(logo->property("symbol").toString(), row->property("title").toString());
            }
        }
        QVERIFY(rows.at(0)->property("selected").toBool());
        QSignalSpy done(sheet, SIGNAL(done(QVariant)));
        click(rows.at(1));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toInt(), 1);
    }

    // The newest toast, on top, keeps the room the overlay leaves above it.
    void toastOverlayPadsTheTopToast()
    {
        QQuickItem *overlay = load("AppToastOverlay { width: 400; height: 400; topPadding: 24 }");
        QVERIFY(overlay);
        di().get<ToastCenter>().show(ToastCenter::Kind::Info, QStringLiteral("Saved"));
        QQuickItem *list = find(overlay, "toastList");
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QQuickItem *banner = nullptr;
        QTRY_VERIFY((banner = find(list, "toastBanner")));
        QCOMPARE(banner->parentItem()->property("topPadding").toReal(), 24.0);
    }
};

QTEST_MAIN(TstSharedKitSlots)
#include "tst_shared_kit_slots.moc"
