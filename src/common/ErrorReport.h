#pragma once
// One place where unexpected failures end up. Procedures run their work through Guarded(); a failure
// becomes an ErrorInfo ("frmMain.NewHand", line, number, text) handed to the installed ErrorSink.
// The application's sink copies the report to the clipboard and shows a short notice; tests record.

#include "common/Vb.h"

#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace err {

struct ErrorInfo {
    QString place;  // module or window, a dot, the procedure: "cDeck.Shuffle"
    int line = 0;   // 0 when the procedure has no numbered lines
    int number = 0; // classic error number
    QString description;
    QString notice{}; // what the player is told instead of the general notice; "" for that one
};

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void report(const ErrorInfo& info) = 0;
};

// Keeps every report; for tests and for start-up code that wants to know whether anything failed.
class RecordingErrorSink : public ErrorSink {
public:
    void report(const ErrorInfo& info) override { reports.append(info); }
    QList<ErrorInfo> reports;
};

// Writes reports to standard error; the sink in force until the application installs its own.
class StderrErrorSink : public ErrorSink {
public:
    void report(const ErrorInfo& info) override;
};

// The program-wide hook, like a message handler: returns the previous sink. nullptr restores stderr.
ErrorSink* installErrorSink(ErrorSink* sink);
ErrorSink& errorSink();

// Installs a sink for the lifetime of the object.
class ScopedErrorSink {
public:
    explicit ScopedErrorSink(ErrorSink* sink) : previous_(installErrorSink(sink)) {}
    ~ScopedErrorSink() { installErrorSink(previous_); }
    ScopedErrorSink(const ScopedErrorSink&) = delete;
    ScopedErrorSink& operator=(const ScopedErrorSink&) = delete;

private:
    ErrorSink* previous_;
};

// Gathers, while it lives, the reports that carry a notice for the player (a value of theirs that
// cannot be used) and hands them on as one report when it goes: a settings file with every value bad
// gives one message listing each key, file and the value used instead, not a box per key. Reports
// without a notice go on to the sink at once.
class NoticeBatch : public ErrorSink {
public:
    NoticeBatch();
    ~NoticeBatch() override;
    NoticeBatch(const NoticeBatch&) = delete;
    NoticeBatch& operator=(const NoticeBatch&) = delete;
    void report(const ErrorInfo& info) override;

    // The one report for several: the first's place and number, every description, and a notice with
    // one line for each problem.
    static ErrorInfo Combine(const QList<ErrorInfo>& reports);

private:
    ErrorSink* previous_;
    QList<ErrorInfo> held_;
};

// The version is the project's (CMakeLists.txt), handed in by the build.
inline constexpr int kVersionMajor = FELTMORE_VERSION_MAJOR;
inline constexpr int kVersionMinor = FELTMORE_VERSION_MINOR;
inline constexpr int kVersionRevision = FELTMORE_VERSION_REVISION;
QString ProgramTitle(); // "Feltmore"
QString VersionText();  // "5.8.0"
QString SupportEmail();

// The clipboard text of a report, lines joined by CR LF.
QString BuildErrorReport(const ErrorInfo& info);

// Hands a report to the sink unless it is one of the two numbers that are never shown
// (440 automation error, -2147023174 RPC server unavailable).
void ReportError(const QString& place, int line, int number, const QString& description,
                 const QString& notice = QString());
void ReportError(const QString& place, int line, const std::exception& e);

// The one step runner of the error convention. Runs a procedure whose body keeps `line` at the numbered
// statement it has reached; a failure is reported with the place ("frmMain.NewHand") and that line, and
// ends the procedure. Returns whether the body finished.
bool RunProcedure(const QString& place, const std::function<void(int& line)>& body);
// One numbered step of a procedure that goes on after a failing step: fn runs under place/line; any
// failure is reported and swallowed. Returns whether fn finished.
bool Guarded(const QString& place, int line, const std::function<void()>& fn);

} // namespace err
