/*
 * Builds small QML views from memory and checks that two kit parts create their inner control
 * late: the busy spinner of a button and the scroll bar of a view. The shell is composed once into
 * the shared registry before the first view is made. Each test then has its own engine, gets its
 * root from one helper and looks up the inner items by object name. No window is opened, so the
 * checks read properties and parents.
 */
#include "app/composition.h"
#include "core/di/registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {
// The content starts at 50 in a view 100 high, so it fits. The on-demand part is a sibling of the
// Flickable, not its child.
const QByteArray kView = R"(
import QtQuick
import Orva
Item {
    width: 200
    height: 100
    Flickable {
        id: flick
        objectName: "flick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: 50
    }
    ScrollBarOnDemand {
        objectName: "onDemand"
        flickable: flick
    }
}
)";

const QByteArray kButton = R"(
import QtQuick
import Orva
AppButton {
    width: 200
    height: 48
    text: "Agree"
}
)";

// Returns null when the QML fails to load, after logging why; callers must check. The engine must
// outlive the returned object, so callers declare it first.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent c(&engine);
    c.setData(qml, QUrl(QStringLiteral("qrc:/tst_shared_on_demand/View.qml")));
    std::unique_ptr<QObject> root(c.create());
    if (!root)
        qWarning() << c.errorString();
    return root;
}
} // namespace

// Kit parts that load the controls library only when first shown.
class TestSharedOnDemand final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { composeShell(di()); }

    // The filled button's spinner exists only while the button is busy.
    void buttonSpinnerOnlyWhileBusy()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        std::unique_ptr<QObject> button = create(engine, kButton);
        QVERIFY(button);
        QVERIFY(!button->findChild<QQuickItem *>(QStringLiteral("buttonBusy")));
        button->setProperty("busy", true);
        // Looked up without waiting: the spinner must exist as soon as busy is set. Its removal
        // below may take a turn of the event loop, so that is polled.
        auto *spinner = button->findChild<QQuickItem *>(QStringLiteral("buttonBusy"));
        QVERIFY(spinner);
        QVERIFY(spinner->property("running").toBool());
        button->setProperty("busy", false);
        QTRY_VERIFY(!button->findChild<QQuickItem *>(QStringLiteral("buttonBusy")));
    }

    // The scroll bar made on demand: none while the content fits, Qt's bar attached to the view (it
    // follows the view's position) once the content is taller, and kept when the content shrinks
    // again.
    void madeWhenTheContentNoLongerFits()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        std::unique_ptr<QObject> root = create(engine, kView);
        QVERIFY(root);
        auto *flick = root->findChild<QQuickItem *>(QStringLiteral("flick"));
        auto *onDemand = root->findChild<QObject *>(QStringLiteral("onDemand"));
        QVERIFY(flick && onDemand);
        // Gives a bar made by mistake time to appear.
        QTest::qWait(50);
        QVERIFY(!onDemand->property("bar").value<QQuickItem *>());

        flick->setProperty("contentHeight", 300);
        QTRY_VERIFY(onDemand->property("bar").value<QQuickItem *>());
        auto *bar = onDemand->property("bar").value<QQuickItem *>();
        QCOMPARE(bar->parentItem(), flick);
        QCOMPARE(bar->property("orientation").toInt(), int(Qt::Vertical));
        // Size is the visible share, 100 of 300; position is contentY over the content height,
        // also 100 of 300.
        QTRY_COMPARE(bar->property("size").toReal(), 100.0 / 300.0);
        flick->setProperty("contentY", 100);
        QTRY_COMPARE(bar->property("position").toReal(), 100.0 / 300.0);

        flick->setProperty("contentHeight", 50);
        QTest::qWait(50);
        // Compares pointers, so a bar destroyed and made anew would fail too.
        QCOMPARE(onDemand->property("bar").value<QQuickItem *>(), bar);
    }
};

QTEST_MAIN(TestSharedOnDemand)
#include "tst_shared_on_demand.moc"
