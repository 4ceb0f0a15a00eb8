/*
 * Tests the About box through a FakeDesktop, which records messages, opened addresses and help
 * topics instead of showing them. It covers the box's layout and faded background, its version and
 * display-information labels, the home-page link, the typed commands that write PlayNice, and the
 * keys that close the box or open help. init empties the fake's records and gives it a 1024 x 768,
 * 32-bit, 96 ppi display and a version. It also deletes Corvale.ini and reopens the store in the
 * temporary folder, so each test starts with no PlayNice key. cleanup closes the store.
 */
#include "dialogs/aboutform.h"
#include "platform/version.h"
#include "settings/gamedata.h"
#include "tests/support/fakedesktop.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class AboutFormTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;
    // Lives as long as the test object. Each init deletes the ini inside it, so a written key does
    // not carry over from one test to the next.
    QTemporaryDir folder;

    // The default of -1 tells an unwritten key apart from the written values 0 and 94538.
    int PlayNice() { return ReadSettingInt("Options", "PlayNice", -1); }

private slots:
    void init() {
        fake.informations.clear();
        fake.openedUrls.clear();
        fake.helpTopics.clear();
        fake.metrics.size = QSize(1024, 768);
        fake.metrics.colorDepth = 32;
        fake.metrics.pixelsPerInch = 96;
        fake.version = {QStringLiteral("3.20"), QStringLiteral("Copyright test")};
        QFile::remove(folder.filePath(QStringLiteral("Corvale.ini")));
        OpenSettingsIn(folder.path());
    }
    void cleanup() { CloseSettings(); }

    void theLabelsStandInTheirPlacesWithoutOverlapping() {
        TAboutForm about;
        about.show();
        QCOMPARE(about.windowTitle(), QStringLiteral("About Corvale"));
        QCOMPARE(about.size(), QSize(319, 158));
        QCOMPARE(about.imgIcon->geometry(), QRect(8, 12, 32, 32));
        QVERIFY(!about.imgIcon->pixmap().isNull());
        QCOMPARE(about.lblProductName->text(), QStringLiteral("Corvale"));
        QCOMPARE(about.lblProductName->pos(), QPoint(53, 8));
        QCOMPARE(about.lblProductName->font().pixelSize(), 32);
        QVERIFY(about.lblProductName->font().bold());
        QCOMPARE(about.lblProductName->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(about.lblVersion->pos(), QPoint(56, 48));
        QCOMPARE(about.lblCopyright->pos(), QPoint(56, 68));
        QCOMPARE(about.lblURLText->text(), QStringLiteral("Home Page:"));
        QCOMPARE(about.lblURLText->pos(), QPoint(56, 88));
        QCOMPARE(about.lblURL->text(), QString::fromLatin1(kHomePageUrl));
        // geometry().right() is the label's last pixel column, so +1 is the first free column and
        // +5 is the gap before the address.
        QCOMPARE(about.lblURL->x(), about.lblURLText->geometry().right() + 1 + 5);
        QCOMPARE(about.lblURL->y(), 88);
        QVERIFY(about.lblURL->font().underline());
        QCOMPARE(about.lblURL->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(about.lblURL->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.lblURL->toolTip(), QStringLiteral("Click Here To Visit Our Web Site"));
        QCOMPARE(about.btnOK->geometry(), QRect(123, 128, 73, 25));
        QCOMPARE(about.btnOK->text(), QStringLiteral("&OK"));
        // Every listed part must lie inside the form and must not meet any other part. The failure
        // message names the part, or the pair that meets.
        const QList<QWidget *> parts = {about.imgIcon,      about.lblProductName, about.lblVersion,
                                        about.lblCopyright, about.lblURLText,     about.lblURL,
                                        about.Bevel3,       about.btnOK};
        for (QWidget *part : parts) {
            QVERIFY2(about.rect().contains(part->geometry()), qPrintable(part->objectName()));
            for (QWidget *other : parts)
                QVERIFY2(part == other || !part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + " meets " + other->objectName()));
        }
    }

    void theBackgroundFadesFromYellowToOlive() {
        TAboutForm about;
        about.show();
        QVERIFY(about.AboutPicture);
        // The picture must cover the whole 319 x 158 form.
        QVERIFY(about.AboutPicture->width() >= 319 && about.AboutPicture->height() >= 158);
        QCOMPARE(about.AboutPicture->pixelColor(0, 0), QColor(255, 255, 0));
        // The bottom row is darker: red and green below 140 and no blue, against exact yellow at
        // the top-left corner.
        const QColor low = about.AboutPicture->pixelColor(10, about.AboutPicture->height() - 1);
        QVERIFY(low.red() < 140 && low.green() < 140 && low.blue() == 0);
        // Grabbing the painted form shows the picture really is drawn as the background, not just
        // held.
        QCOMPARE(about.grab().toImage().pixelColor(2, 2), QColor(255, 255, 0));
        about.close();
        // Closing the form frees its picture and clears the pointer.
        QVERIFY(!about.AboutPicture);
    }

    void theVersionLabelsShowWhatTheProgramCarries_data() {
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<QString>("copyrightText");
        // The fake supplies only "3.20"; the date after it comes from the form itself.
        QTest::newRow("both") << "3.20"
                              << "Copyright test"
                              << "Version 3.20, Mar 10 2001"
                              << "Copyright test";
        QTest::newRow("none") << ""
                              << ""
                              << "Version ?"
                              << "Copyright";
        QTest::newRow("version only") << "3.20"
                                      << ""
                                      << "Version 3.20, Mar 10 2001"
                                      << "Copyright";
    }

    void theVersionLabelsShowWhatTheProgramCarries() {
        QFETCH(QString, fileVersion);
        QFETCH(QString, copyright);
        QFETCH(QString, versionText);
        QFETCH(QString, copyrightText);
        fake.version = {fileVersion, copyright};
        TAboutForm about;
        about.show();
        QCOMPARE(about.lblVersion->text(), versionText);
        QCOMPARE(about.lblCopyright->text(), copyrightText);
        // The label must be wide enough for its whole text, the date included.
        QVERIFY(about.lblVersion->width() >= about.lblVersion->sizeHint().width());
    }

    void aClickOnTheVersionTellsAboutTheDisplay() {
        TAboutForm about;
        about.show();
        QTest::mouseClick(about.lblVersion, Qt::LeftButton);
        // Each message is recorded as its caption, a bar, then its text. The values come from the
        // metrics set in init.
        QCOMPARE(fake.informations, QStringList{QStringLiteral("Information|Debug Information:\n"
                                                               " Screen Resolution: 1024 x 768\n"
                                                               " Color Depth: 32-bit true color\n"
                                                               " Font Size: Small")});
    }

    void theDisplayInformationNamesDepthAndFontSize_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QString>("depthName");
        QTest::addColumn<QString>("sizeName");
        // Depths 1, 4, 8, 16 and 24 have names and 30 is "Unknown". For font size, 96 ppi is
        // "Small", 120 is "Large" and any other value is "Unknown".
        QTest::newRow("1") << 1 << 120 << "Monochrome"
                           << "Large";
        QTest::newRow("4") << 4 << 96 << "16 colors"
                           << "Small";
        QTest::newRow("8") << 8 << 72 << "256 colors"
                           << "Unknown";
        QTest::newRow("16") << 16 << 96 << "16-bit high color"
                            << "Small";
        QTest::newRow("24") << 24 << 144 << "24-bit true color"
                            << "Unknown";
        QTest::newRow("30") << 30 << 96 << "Unknown"
                            << "Small";
    }

    void theDisplayInformationNamesDepthAndFontSize() {
        QFETCH(int, depth);
        QFETCH(int, ppi);
        QFETCH(QString, depthName);
        QFETCH(QString, sizeName);
        // Called directly with its own size, depth and ppi, so the fake's metrics play no part.
        const QStringList lines = DisplayInformation(QSize(800, 600), depth, ppi).split('\n');
        QCOMPARE(lines, QStringList({"Debug Information:", " Screen Resolution: 800 x 600",
                                     " Color Depth: " + depthName, " Font Size: " + sizeName}));
    }

    void aClickOnTheAddressOpensIt() {
        TAboutForm about;
        about.show();
        QTest::mouseClick(about.lblURL, Qt::LeftButton);
        QCOMPARE(fake.openedUrls, QStringList{QString::fromLatin1(kHomePageUrl)});
    }

    void typedCommandsSwitchTheAds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("playNice"); // -1: not written
        QTest::addColumn<QStringList>("messages");
        // Matching ignores case. quietcards writes PlayNice=94538 and loudcards writes 0, each
        // with one message.
        QTest::newRow("mixed case") << "QuietCARDS" << 94538 << QStringList{"Corvale|Ads Disabled"};
        QTest::newRow("loud") << "loudcards" << 0 << QStringList{"Corvale|Ads Enabled"};
        // A wrong first key spoils the match, so nothing is written and no message appears.
        QTest::newRow("a wrong key first spoils it") << "xquietcards" << -1 << QStringList{};
        // Only the command typed first takes effect; the quietcards after loudcards changes
        // nothing.
        QTest::newRow("a command must come first")
            << "loudcardsquietcards" << 0 << QStringList{"Corvale|Ads Enabled"};
        // Once one command has matched, later typing, even a second full command, matches nothing
        // more.
        QTest::newRow("typing on matches nothing more")
            << "quietcards loudcards quietcards" << 94538 << QStringList{"Corvale|Ads Disabled"};
        // U+00CF is not folded to "i", because only A to Z are lowered, so nothing matches.
        QTest::newRow("only A to Z are lowered") << "qu\u00CFetcards" << -1 << QStringList{};
    }

    void typedCommandsSwitchTheAds() {
        QFETCH(QString, typed);
        QFETCH(int, playNice);
        QFETCH(QStringList, messages);
        TAboutForm about;
        about.show();
        about.btnOK->setFocus();
        bool clicked = false;
        // Catches the button acting on a typed blank, which would also close the box.
        connect(about.btnOK, &QPushButton::clicked, this, [&] { clicked = true; });
        // Typed at the focused button, which must never see the keys (not even the blank).
        QTest::keyClicks(about.btnOK, typed);
        QCOMPARE(PlayNice(), playNice);
        QCOMPARE(fake.informations, messages);
        QVERIFY(about.isVisible());
        QVERIFY(!clicked);
        // However much is typed (up to 31 characters here), the TypedKeys buffer holds no more
        // than 20.
        QVERIFY(TypedKeys.size() <= 20);
    }

    void reopeningTheBoxAllowsANewCommand() {
        TAboutForm about;
        about.show();
        // Typed at the form itself, not at a focused button.
        QTest::keyClicks(&about, QStringLiteral("loudcards"));
        QCOMPARE(PlayNice(), 0);
        // Closing and showing again starts a fresh match, so a second command works in the same
        // box.
        about.close();
        about.show();
        QTest::keyClicks(&about, QStringLiteral("quietcards"));
        QCOMPARE(PlayNice(), 94538);
        QCOMPARE(fake.informations, QStringList({"Corvale|Ads Enabled", "Corvale|Ads Disabled"}));
    }

    void keysCloseTheBoxOrOpenItsHelp_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QList<int>>("topics");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true << QList<int>{};
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true << QList<int>{};
        // Enter and Escape close the box without help. F1 opens topic 110 and leaves the box open.
        QTest::newRow("F1") << int(Qt::Key_F1) << false << QList<int>{110};
    }

    void keysCloseTheBoxOrOpenItsHelp() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(QList<int>, topics);
        TAboutForm about;
        about.show();
        // Sent to the OK button, which has focus after show.
        QTest::keyClick(about.btnOK, static_cast<Qt::Key>(key));
        QCOMPARE(about.isVisible(), !closes);
        QCOMPARE(fake.helpTopics, topics);
    }
};

QTEST_MAIN(AboutFormTest)
#include "test_aboutform.moc"
