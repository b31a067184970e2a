#include "common/Vb.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace vb {

VbError::VbError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

int32_t AddLong(int32_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(int64_t{a}, b, &sum) || sum > std::numeric_limits<int32_t>::max() ||
        sum < std::numeric_limits<int32_t>::min())
        throw VbError::overflow();
    return static_cast<int32_t>(sum);
}

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double r = std::nearbyint(x); // default rounding mode is to nearest, ties to even
    return r == 0.0 ? 0.0 : r;
}

int16_t CInt(double x) {
    if (!std::isfinite(x)) throw VbError::overflow();
    const double r = RoundHalfEven(x);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        throw VbError::overflow();
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    if (!std::isfinite(x)) throw VbError::overflow();
    const double r = RoundHalfEven(x);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw VbError::overflow();
    return static_cast<int32_t>(r);
}

double CDblText(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString t = text.trimmed();
    // A plain whole number, by far the most common text in the files, is read without the pattern: the
    // same value, at a fraction of the cost (fifteen digits stay exact in a double).
    const qsizetype first = !t.isEmpty() && (t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-'));
    if (t.size() > first && t.size() - first <= 15) {
        double whole = 0;
        qsizetype i = first;
        for (; i < t.size() && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'); ++i)
            whole = whole * 10 + (t.at(i).unicode() - '0');
        if (i == t.size()) return t.front() == QLatin1Char('-') ? -whole : whole;
    }
    if (!number.match(t).hasMatch()) throw VbError::typeMismatch();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) throw VbError::overflow();
    return d;
}

int16_t CIntText(const QString& text) {
    return CInt(CDblText(text));
}
int32_t CLngText(const QString& text) {
    return CLng(CDblText(text));
}

bool CBoolText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return CDblText(t) != 0.0;
}

double Val(const QString& text) {
    QString compact;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            compact += c;
    static const QRegularExpression lead(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const auto m = lead.match(compact);
    if (!m.hasMatch()) return 0.0;
    return m.captured(0).toDouble();
}

double RoundTo(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor(x * scale + 0.5) / scale;
}

QString FileBaseName(const QString& path) {
    QString p = path;
    if (p.endsWith(QChar(0))) p.chop(1);
    while (p.endsWith(QLatin1Char(' ')))
        p.chop(1);
    const int slash = std::max(p.lastIndexOf(QLatin1Char('\\')), p.lastIndexOf(QLatin1Char('/')));
    const QString name = p.mid(slash + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString Format(double value, const QString& pattern) {
    QString pat = pattern;
    bool percent = false;
    if (pat.endsWith(QLatin1Char('%'))) {
        percent = true;
        pat.chop(1);
        value *= 100.0;
    }
    const bool grouping = pat.contains(QLatin1Char(','));
    pat.remove(QLatin1Char(','));
    const int dot = pat.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? pat : pat.left(dot);
    const QString fracPart = dot < 0 ? QString() : pat.mid(dot + 1);
    const int minInt = static_cast<int>(intPart.count(QLatin1Char('0')));
    const int fracDigits = static_cast<int>(fracPart.size());
    const int minFrac = static_cast<int>(fracPart.count(QLatin1Char('0')));

    const bool negative = value < 0;
    // Round half away from zero at the shown precision, as the classic formatter does.
    const double scale = std::pow(10.0, fracDigits);
    const double scaled = std::floor(std::fabs(value) * scale + 0.5 + 1e-9);
    QString digits = QString::number(scaled, 'f', 0);
    while (digits.size() <= fracDigits)
        digits.prepend(QLatin1Char('0'));
    QString ip = digits.left(digits.size() - fracDigits);
    QString fp = digits.right(fracDigits);
    while (fp.size() > minFrac && fp.endsWith(QLatin1Char('0')))
        fp.chop(1);
    ip.remove(QRegularExpression(QStringLiteral("^0+")));
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (grouping) {
        for (int i = static_cast<int>(ip.size()) - 3; i > 0; i -= 3)
            ip.insert(i, QLatin1Char(','));
    }
    QString out = ip;
    if (dot >= 0 && (!fp.isEmpty() || minFrac > 0)) out += QLatin1Char('.') + fp;
    if (dot >= 0 && fp.isEmpty() && minFrac == 0 && fracDigits > 0) out += QLatin1Char('.');
    const bool allZero = !out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (negative && !allZero) out.prepend(QLatin1Char('-'));
    if (percent) out += QLatin1Char('%');
    return out;
}

QString FirstAlternative(const QString& text) {
    const int bar = text.indexOf(QLatin1Char('|'));
    return bar < 0 ? text : text.left(bar);
}

} // namespace vb
