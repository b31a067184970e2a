/*
 * Sends failure reports to one program-wide sink that can be swapped, with a stderr writer as the
 * fallback, and formats them as a multi-line report. RunProcedure and Guarded catch exceptions
 * thrown by a body and pass them to ReportError, which drops two numbers and hands the rest to
 * errorSink(). While a NoticeBatch lives it is the installed sink: it holds the reports that carry
 * a notice, and when destroyed it restores the previous sink and sends that sink a single report
 * for all of them.
 */
#include "common/ErrorReport.h"

#include <QStringList>
#include <cstdio>

namespace err {

namespace {
// A function-local static is created on first use, so the fallback is available whenever a report
// arrives.
StderrErrorSink& stderrSink() {
    static StderrErrorSink sink;
    return sink;
}
// nullptr means nothing is installed, and errorSink() then falls back to the stderr sink.
ErrorSink*& currentSink() {
    static ErrorSink* sink = nullptr;
    return sink;
}
} // namespace

void StderrErrorSink::report(const ErrorInfo& info) {
    std::fprintf(stderr, "%s\n", qPrintable(BuildErrorReport(info)));
}

ErrorSink* installErrorSink(ErrorSink* sink) {
    ErrorSink* previous = currentSink();
    currentSink() = sink;
    return previous;
}

ErrorSink& errorSink() {
    return currentSink() ? *currentSink() : stderrSink();
}

QString ProgramTitle() {
    return QStringLiteral("Feltmore");
}

QString VersionText() {
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

QString SupportEmail() {
    return QStringLiteral("support@feltmore.example");
}

QString BuildErrorReport(const ErrorInfo& info) {
    const QString crlf = QStringLiteral("\r\n");
    QString first = QStringLiteral("Error # %1").arg(info.number);
    if (info.line != 0) first += QStringLiteral(" at Line %1").arg(info.line);
    QString text;
    text += first + crlf;
    text += info.description + crlf;
    text += QStringLiteral("This error occurred in ") + ProgramTitle() + QStringLiteral(" Version ") +
            VersionText() + QStringLiteral(" (DR)") + crlf;
    text += QStringLiteral("Module ") + info.place + QStringLiteral(".") + crlf;
    text += crlf;
    text += QStringLiteral("Please inform the author of this error at...") + crlf;
    text += QStringLiteral("Email: ") + SupportEmail() + crlf;
    text += crlf;
    return text;
}

void ReportError(const QString& place, int line, int number, const QString& description,
                 const QString& notice) {
    if (number == 440 || number == -2147023174) return;
    try {
        errorSink().report(ErrorInfo{place, line, number, description, notice});
    } catch (...) {
        // The reporter is the last resort: it never raises.
    }
}

void ReportError(const QString& place, int line, const std::exception& e) {
    // A VbError keeps its own number, description and notice; bad_alloc and any other exception
    // get fixed numbers, and the latter uses what() as its text.
    if (const auto* vbe = dynamic_cast<const vb::VbError*>(&e)) {
        ReportError(place, line, vbe->number(), vbe->description(), vbe->notice());
    } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
        ReportError(place, line, vb::ErrOutOfMemory, QStringLiteral("Out of memory"));
    } else {
        ReportError(place, line, vb::ErrInvalidCall, QString::fromUtf8(e.what()));
    }
}

// installErrorSink(nullptr) only serves to fetch the sink in force; the next line replaces that
// null with this batch.
NoticeBatch::NoticeBatch() : previous_(installErrorSink(nullptr)) {
    installErrorSink(this);
}

NoticeBatch::~NoticeBatch() {
    // Restored first, so the report sent below reaches the previous sink and does not loop back
    // into this batch.
    installErrorSink(previous_);
    if (held_.isEmpty()) return;
    // A single held report passes through unchanged; only two or more are combined.
    const ErrorInfo one = held_.size() == 1 ? held_.first() : Combine(held_);
    try {
        errorSink().report(one);
    } catch (...) {
    }
}

void NoticeBatch::report(const ErrorInfo& info) {
    if (info.notice.isEmpty()) {
        (previous_ ? *previous_ : static_cast<ErrorSink&>(stderrSink())).report(info);
        return;
    }
    held_.append(info);
}

ErrorInfo NoticeBatch::Combine(const QList<ErrorInfo>& reports) {
    ErrorInfo out = reports.first();
    QStringList descriptions, lines;
    for (const ErrorInfo& r : reports) {
        descriptions.append(QStringLiteral("Line %1: %2").arg(r.line).arg(r.description));
        // Each notice on one line: its sentences joined.
        lines.append(QStringLiteral("- ") + QString(r.notice).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    out.line = 0;
    out.description = descriptions.join(QStringLiteral("\r\n"));
    out.notice =
        QStringLiteral("%1 settings cannot be used; each is replaced as shown:\n\n").arg(reports.size()) +
        lines.join(QLatin1Char('\n'));
    return out;
}

bool RunProcedure(const QString& place, const std::function<void(int& line)>& body) {
    // Starting at 0 means a failure before the body sets a line is reported without one.
    int line = 0;
    try {
        body(line);
        return true;
    } catch (const std::exception& e) {
        ReportError(place, line, e);
    } catch (...) {
        // Exceptions outside std::exception carry no text, so a fixed description is used.
        ReportError(place, line, vb::ErrInvalidCall, QStringLiteral("Unknown failure"));
    }
    return false;
}

bool Guarded(const QString& place, int line, const std::function<void()>& fn) {
    return RunProcedure(place, [&](int& at) {
        // fn counts as one numbered step, so any failure inside it is reported at this fixed line.
        at = line;
        fn();
    });
}

} // namespace err
