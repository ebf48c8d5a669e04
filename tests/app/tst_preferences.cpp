#include <QSignalSpy>
#include <QtTest/QtTest>

#include "providers/preferences_provider.h"
#include "service_fixtures.h"

using namespace quillmar;
using namespace quillmar::test;

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // What a stored value reads as; anything but the two words gives the default.
    void winnableDealsOnlyReads_data()
    {
        QTest::addColumn<QString>("stored"); // a null string: nothing stored
        QTest::addColumn<bool>("expected");
        QTest::addRow("missing") << QString() << false;
        QTest::addRow("true") << "true" << true;
        QTest::addRow("false") << "false" << false;
        QTest::addRow("unreadable") << "yes" << false;
        QTest::addRow("capitalised") << "True" << false;
    }

    void winnableDealsOnlyReads()
    {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        TempStore store;
        if (!stored.isNull())
            store.store->setString(QStringLiteral("winnable_deals_only"), stored);
        PreferencesNotifier preferences(*store.store);
        QCOMPARE(preferences.winnableDealsOnly(), expected);
    }

    void winnableDealsOnlyWritesAtOnceAndNotifiesOnChange()
    {
        TempStore store;
        PreferencesNotifier preferences(*store.store);
        QSignalSpy spy(&preferences, &PreferencesNotifier::winnableDealsOnlyChanged);

        preferences.setWinnableDealsOnly(false); // unchanged: nothing happens
        QCOMPARE(spy.count(), 0);
        QVERIFY(!store.store->getString(QStringLiteral("winnable_deals_only")));

        preferences.setWinnableDealsOnly(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(store.store->getString(QStringLiteral("winnable_deals_only")),
            std::optional<QString>(QStringLiteral("true")));

        // A fresh controller over the same file sees the stored value.
        store.reopen();
        PreferencesNotifier again(*store.store);
        QCOMPARE(again.winnableDealsOnly(), true);
        // The other records are untouched.
        QVERIFY(!store.store->getString(QStringLiteral("settings")));
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
