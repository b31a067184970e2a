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
