/*
 * Checks the help viewer in three ways. The compiled-in help page must carry an anchor for every
 * topic number listed. A topic must open the single shared viewer at its anchor. A help file
 * written beside the program must replace the compiled-in copy. The tests depend on running in
 * order, since the third one reuses the viewer the second one opened.
 */
#include "qtplatform/helpviewer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Returns the text browser inside the visible top-level window named HelpViewer, or null when no
// such window is shown.
QTextBrowser *Browser() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("HelpViewer") && window->isVisible())
            return window->findChild<QTextBrowser *>();
    return nullptr;
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void theHelpIsCompiledInWithEveryTopic() {
        QFile help(QStringLiteral(":/help/corvale.html"));
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QByteArray text = help.readAll();
        // When a topic is missing, its number is printed as the failure message.
        for (int topic : {110, 120, 130, 1000, 1010, 1015, 1020, 1030, 1040, 1050, 1060, 1070, 1080,
                          1090, 1100})
            QVERIFY2(text.contains("name=\"topic-" + QByteArray::number(topic) + "\""),
                     qPrintable(QString::number(topic)));
    }

    void aTopicOpensAtItsAnchor() {
        // No document beside the test program: the compiled-in copy is shown.
        QVERIFY(!QFile::exists(HelpViewer::helpFilePath()));
        HelpViewer::show(nullptr, 120);
        QTextBrowser *browser = Browser();
        QVERIFY(browser);
        QCOMPARE(browser->source().fragment(), QStringLiteral("topic-120"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("How To Play")));
        // Topic 0 asks for no anchor, so the same window must come back showing the top of the
        // page.
        HelpViewer::show(nullptr, 0);
        QCOMPARE(Browser(), browser); // one viewer, reused
        QVERIFY(!browser->source().hasFragment());
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    void theDocumentBesideTheProgramWins() {
        QFile beside(HelpViewer::helpFilePath());
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write("<html><body><a name=\"topic-110\"></a><h1>Local help</h1></body></html>");
        beside.close();
        HelpViewer::show(nullptr, 110);
        QVERIFY(Browser()->toPlainText().contains(QStringLiteral("Local help")));
        // The file is removed so that later runs again see the compiled-in copy.
        QFile::remove(HelpViewer::helpFilePath());
    }
};

QTEST_MAIN(HelpViewerTest)
#include "test_helpviewer.moc"
