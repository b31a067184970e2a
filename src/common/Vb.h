#pragma once
// Conversions and number formats with the semantics the stored data files were written under:
// whole numbers round halves to even, 16-bit and 32-bit settings overflow instead of wrapping, and
// text that is not a number is a type mismatch. Every failure is a VbError carrying the classic number.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace vb {

// Classic error numbers the program relies on.
enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivByZero = 11,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectMissing = 91,
};

class VbError : public std::runtime_error {
public:
    VbError(int number, const QString& description);
    int number() const { return number_; }
    QString description() const { return QString::fromUtf8(what()); }

    static VbError overflow() { return {ErrOverflow, QStringLiteral("Overflow")}; }
    static VbError typeMismatch() { return {ErrTypeMismatch, QStringLiteral("Type mismatch")}; }
    static VbError fileNotFound() { return {ErrFileNotFound, QStringLiteral("File not found")}; }
    static VbError invalidCall() {
        return {ErrInvalidCall, QStringLiteral("Invalid procedure call or argument")};
    }
    static VbError subscript() { return {ErrSubscript, QStringLiteral("Subscript out of range")}; }

private:
    int number_;
};

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double x);

// Whole-number conversions: halves to even, VbError(6) outside the type's range.
int16_t CInt(double x);
int32_t CLng(double x);

// Text to number as the settings loader converts it: surrounding blanks ignored, a decimal number
// (sign, digits, optional fraction and exponent). Empty text or anything else is a type mismatch.
double CDblText(const QString& text);
int16_t CIntText(const QString& text);
int32_t CLngText(const QString& text);

// Yes/no stored as "True"/"False" (any case) or a number where non-zero is yes; else type mismatch.
bool CBoolText(const QString& text);

// The leading number of a text ("12abc" -> 12, " - 3.5x" -> -3.5, "abc" -> 0); blanks inside are skipped.
double Val(const QString& text);

// Int(x * 10^n + 0.5) / 10^n: halves round up. Used for payouts.
double RoundTo(double x, int places = 0);

// The file name of a path between the last separator and the first dot; "" without a dot.
// Both '\' and '/' separate folders, so stored and real paths give the same answer.
QString FileBaseName(const QString& path);

// Numeric format patterns: '0' digit, '#' optional digit, '.' decimal point, ',' grouping,
// a trailing '%' multiplies by 100. "00.00", "###.00", "##0.0000000%", "0", "#,##0".
QString Format(double value, const QString& pattern);

// Trimmed text split at '|': the first alternative.
QString FirstAlternative(const QString& text);

} // namespace vb
