/*
 * Tests the command-line solve tool in two ways. The option parser, the action text and the range
 * summary are called directly, while the built program at SOLVE_PROGRAM runs as a child process
 * and its output is checked line by line. ParseSolveOptions returns either SolveOptions or an
 * error string, so each case first checks which one it holds. Run gathers the exit status together
 * with standard output and standard error.
 */
#include "solvetool/options.h"
#include "solvetool/range.h"
#include "solvetool/report.h"

#include <QProcess>
#include <QtTest>

namespace {

// Splitting on spaces and dropping empty pieces turns the line into words the way a command line
// would.
std::vector<std::string> Words(const QString &line) {
    std::vector<std::string> words;
    for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run Solve(const QStringList &args) {
    QProcess process;
    process.start(QStringLiteral(SOLVE_PROGRAM), args);
    // The run may take up to 60000 ms; the output is read only after the wait ends.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class SolveToolTest : public QObject {
    Q_OBJECT
private slots:
    void readingTheCommandLine() {
        // Hand 77 with every option given; the budget is compared as unsigned.
        auto parsed = ParseSolveOptions(
            Words("77 --aces-off --no-automove --shuffles 1 --draws 0 --budget 500"));
        QVERIFY(std::holds_alternative<SolveOptions>(parsed));
        const SolveOptions o = std::get<SolveOptions>(parsed);
        QCOMPARE(o.first, 77);
        QVERIFY(!o.range && !o.acesUp && !o.autoMove);
        QCOMPARE(o.shuffles, 1);
        QCOMPARE(o.draws, 0);
        QCOMPARE(o.budget, 500u);

        // Negative bounds are accepted: the dash after -9 separates the bounds, giving -9 to -3.
        parsed = ParseSolveOptions(Words("--range -9--3"));
        QVERIFY(std::holds_alternative<SolveOptions>(parsed));
        QVERIFY(std::get<SolveOptions>(parsed).range);
        QCOMPARE(std::get<SolveOptions>(parsed).first, -9);
        QCOMPARE(std::get<SolveOptions>(parsed).last, -3);
    }

    void badInputIsRefused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        // 2147483648 is one above the largest signed 32-bit value, and -2147483649 is one below
        // the smallest.
        QTest::newRow("above 32 bits") << "2147483648"
                                       << "not a hand number";
        QTest::newRow("below 32 bits") << "-2147483649"
                                       << "not a hand number";
        QTest::newRow("trailing letters") << "12x"
                                          << "not a hand number";
        QTest::newRow("a deal type") << "-1"
                                     << "not hand numbers";
        QTest::newRow("a range over the deal types") << "--range -5-10"
                                                     << "not hand numbers";
        QTest::newRow("range without a dash") << "--range 12"
                                              << "malformed range";
        QTest::newRow("range backwards") << "--range 9-3"
                                         << "malformed range";
        // 4294967296 is 2 to the 32nd power, too large for any 32-bit bound.
        QTest::newRow("range beyond 32 bits") << "--range 0-4294967296"
                                              << "malformed range";
        QTest::newRow("range with no bounds") << "--range"
                                              << "needs A-B";
        QTest::newRow("unknown option") << "5 --fast"
                                        << "unknown option '--fast'";
        QTest::newRow("count missing") << "5 --shuffles"
                                       << "needs a count";
        QTest::newRow("zero budget") << "5 --budget 0"
                                     << "positive number";
        QTest::newRow("no hand") << "--aces-off"
                                 << "no hand given";
        QTest::newRow("two hands") << "5 6"
                                   << "only one hand";
        QTest::newRow("hand and range") << "5 --range 1-2"
                                        << "not both";
    }

    void badInputIsRefused() {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        const auto parsed = ParseSolveOptions(Words(line));
        QVERIFY(std::holds_alternative<std::string>(parsed));
        // Only part of the message is required, and the full message is shown if the check fails.
        QVERIFY2(QString::fromStdString(std::get<std::string>(parsed)).contains(reason),
                 std::get<std::string>(parsed).c_str());
    }

    void actionsAreWrittenAsThePlayerSeesThem() {
        using solver::Action;
        // Piles are numbered from 0 in an Action but from 1 in the text, so fan 0 reads as fan 1
        // and pile 17 as fan 18.
        QCOMPARE(ActionText({Action::Kind::ClickFan, 0, *rules::ParseShortName("2H")}),
                 std::string("click fan 1 (2H)"));
        QCOMPARE(ActionText({Action::Kind::ClickFoundation, 3, rules::NO_CARD}),
                 std::string("click foundation 4"));
        QCOMPARE(ActionText({Action::Kind::Shuffle, -1, rules::NO_CARD}), std::string("shuffle"));
        QCOMPARE(ActionText({Action::Kind::Draw, 17, *rules::ParseShortName("QS")}),
                 std::string("draw fan 18: QS to the top"));
    }

    void theProgramSolvesAHand() {
        // With no options the tool uses aces up, automove on, 2 shuffles and 1 draw.
        const Run run = Solve({"1"});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("hand 1: winnable"));
        QVERIFY(lines.value(1).startsWith("settings: aces up, automove on, shuffles 2, draws 1"));
        QVERIFY(QRegularExpression("^searched: \\d+ positions in [\\d.]+ ms$")
                    .match(lines.value(2))
                    .hasMatch());
        // After the three header lines, more than 10 lines means at least eight actions.
        QVERIFY(lines.size() > 10);
        const QRegularExpression action(
            "^ *(\\d+)\\. (click fan \\d+ \\([A2-9TJQK][CSDH]\\)|shuffle|draw fan \\d+: "
            "[A2-9TJQK][CSDH] to the top)$");
        // From the fourth line on, every line is a numbered action, so line i carries the number i
        // - 2 and the actions count up from 1.
        for (int i = 3; i < lines.size(); ++i) {
            const auto match = action.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(match.captured(1).toInt(), i - 2);
        }
    }

    void theProgramSolvesARange() {
        // With no shuffles or draws, each of hands 10 to 13 must get its own line, in order, with
        // a verdict.
        const Run run = Solve({"--range", "10-13", "--shuffles", "0", "--draws", "0"});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QStringList hands;
        for (const QString &line : lines)
            if (QRegularExpression("^ +1[0-3] +(winnable|not winnable) ").match(line).hasMatch())
                hands << line.simplified().section(' ', 0, 0);
        QCOMPARE(hands, QStringList({"10", "11", "12", "13"}));
        QVERIFY(run.out.contains(QRegularExpression("winnable: +\\d+ +[\\d.]+%")));
        QVERIFY(run.out.contains(
            QRegularExpression("median [\\d.]+ ms, p99 [\\d.]+ ms, max [\\d.]+ ms")));
    }

    void theProgramRefusesBadInputWithStatusTwo_data() {
        QTest::addColumn<QStringList>("args");
        // 4294967296 does not fit in 32 bits.
        QTest::newRow("hand too large") << QStringList{"4294967296"};
        QTest::newRow("malformed range") << QStringList{"--range", "1..5"};
        QTest::newRow("unknown option") << QStringList{"1", "--quick"};
    }

    void theProgramRefusesBadInputWithStatusTwo() {
        QFETCH(QStringList, args);
        const Run run = Solve(args);
        // A refusal exits with status 2, writes nothing to standard output, and names the program
        // and its usage on standard error.
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("corvale-solve: "));
        QVERIFY(run.err.contains("usage:"));
    }

    void theSummaryCountsAndTimes() {
        // Times of 1, 2, 3 and 4 ms; only the last hand wins, and the three left at their default
        // verdict count as unknown within budget, giving 25.00% and 75.00%.
        std::vector<HandOutcome> outcomes(4);
        for (int i = 0; i < 4; ++i)
            outcomes[static_cast<std::size_t>(i)].cpuMilliseconds = i + 1;
        outcomes[3].result.verdict = solver::Verdict::Winnable;
        const QString summary = QString::fromStdString(RangeSummary(outcomes, 1.0));
        QVERIFY2(summary.contains(QRegularExpression("^winnable: +1 +25.00%",
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(summary));
        QVERIFY(summary.contains(QRegularExpression("unknown within budget: +3 +75.00%")));
        // Of 1, 2, 3 and 4 ms the reported median is 3.00, while p99 and max are both 4.00.
        QVERIFY(summary.contains("median 3.00 ms, p99 4.00 ms, max 4.00 ms"));
    }
};

QTEST_APPLESS_MAIN(SolveToolTest)
#include "test_solvetool.moc"
