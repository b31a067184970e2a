#include "common/ErrorReport.h"

#include <gtest/gtest.h>

using namespace err;

TEST(ErrorReport, ReportTextWithAndWithoutLine) {
    const QString withLine = BuildErrorReport({"frmMain.NewHand", 120, 6, "Overflow"});
    EXPECT_TRUE(withLine.startsWith("Error # 6 at Line 120\r\nOverflow\r\n"));
    EXPECT_TRUE(withLine.contains("This error occurred in Feltmore Version 5.8.0 (DR)\r\n"));
    EXPECT_TRUE(
        withLine.contains("Module frmMain.NewHand.\r\n\r\nPlease inform the author of this error at...\r\n"));
    EXPECT_TRUE(withLine.contains("\r\nEmail: "));
    EXPECT_TRUE(BuildErrorReport({"cDeck.Item", 0, 9, "Subscript out of range"}).startsWith("Error # 9\r\n"));
}

TEST(ErrorReport, GuardedReportsAndSwallows) {
    RecordingErrorSink sink;
    ScopedErrorSink scope(&sink);
    EXPECT_FALSE(Guarded("theGame.LoadRulesAndOptions", 7, [] { throw vb::VbError::typeMismatch(); }));
    EXPECT_TRUE(Guarded("x.y", 1, [] {}));
    ReportError("x.y", 0, 440, "automation");
    ReportError("x.y", 0, -2147023174, "rpc");
    ASSERT_EQ(sink.reports.size(), 1);
    EXPECT_EQ(sink.reports[0].place, "theGame.LoadRulesAndOptions");
    EXPECT_EQ(sink.reports[0].line, 7);
    EXPECT_EQ(sink.reports[0].number, 13);
}

// Notices gathered by a batch reach the sink as one report when it ends; a report without a notice (an
// error of the program) is not held back.
TEST(ErrorReport, NoticeBatchGathersNoticesIntoOneReport) {
    err::RecordingErrorSink sink;
    err::ScopedErrorSink scope(&sink);
    {
        err::NoticeBatch batch;
        err::ReportError("theGame.LoadRulesAndOptions", 610, 13, "Type mismatch",
                         "NumDecks=x is bad.\n1 is used.");
        err::ReportError("frmMain.Form_Load", 3, 91, "Object variable not set");
        err::ReportError("theGame.LoadRulesAndOptions", 710, 13, "Type mismatch",
                         "SplitBase=x is bad.\n2 is used.");
        ASSERT_EQ(sink.reports.size(), 1);
        EXPECT_EQ(sink.reports[0].number, 91);
    }
    ASSERT_EQ(sink.reports.size(), 2);
    EXPECT_EQ(sink.reports[1].notice,
              QStringLiteral("2 settings cannot be used; each is replaced as shown:\n\n"
                             "- NumDecks=x is bad. 1 is used.\n- SplitBase=x is bad. 2 is used."));
    EXPECT_TRUE(sink.reports[1].description.contains(QLatin1String("Line 710")));
    {
        err::NoticeBatch batch;
        err::ReportError("x", 1, 13, "Type mismatch", "Only one.");
    }
    ASSERT_EQ(sink.reports.size(), 3);
    EXPECT_EQ(sink.reports[2].notice, QStringLiteral("Only one."));
}
