#include "training/counting/CountingSystem.h"

#include "common/Vb.h"
#include "files/CIniManager.h"

#include <algorithm>

namespace {

const QString kSystem = QStringLiteral("System");
const QString kStartCount = QStringLiteral("StartCount");

} // namespace

CountingSystemReadResult ReadCountingSystemFile(const QString& path, CountingSystemValues& values) {
    return ReadCountingSystemDocument(IniDocument::Load(path), values);
}

CountingSystemReadResult ReadCountingSystemDocument(const IniDocument& doc, CountingSystemValues& values) {
    CountingSystemReadResult result;
    // Takes one key into `target`; false when its value lies outside [low, high].
    auto take = [&](const QString& key, int low, int high, int& target) {
        const QString text = doc.Setting(kSystem, key);
        const double number = text.isEmpty() ? 0.0 : vb::Val(text);
        const double whole = vb::RoundHalfEven(number);
        if (!(whole >= low && whole <= high)) {
            result = {false, key, static_cast<int>(std::clamp(whole, -1e9, 1e9)), text, low, high};
            return false;
        }
        target = static_cast<int>(whole);
        return true;
    };
    if (!take(kStartCount, CountingSystemValues::kStartMin, CountingSystemValues::kStartMax,
              values.StartCount))
        return result;
    for (int i = 1; i <= 10; ++i)
        if (!take(QString::number(i), CountingSystemValues::kTagMin, CountingSystemValues::kTagMax,
                  values.CountValues[i]))
            return result;
    return result;
}

bool WriteCountingSystemFile(const QString& path, const CountingSystemValues& values) {
    CIniManager file(path);
    return file.Update([&](IniDocument& doc) {
        doc.Set(kSystem, kStartCount, QString::number(values.StartCount));
        for (int i = 1; i <= 10; ++i)
            doc.Set(kSystem, QString::number(i), QString::number(values.CountValues[i]));
    });
}
