#include "ui/charts/ChartBox.h"

#include "charts/ChartModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>
#include <dlfcn.h>

namespace {

const QString kModuleFile = QStringLiteral("libfeltmore-charts.so");

QString& ModuleFolder() {
    static QString folder;
    return folder;
}

struct Loaded {
    const charts::ModuleApi* api = nullptr;
    QString problem;
};

Loaded Open() {
    QStringList places;
    if (!ModuleFolder().isEmpty()) places << ModuleFolder();
    const QString programFolder = QCoreApplication::applicationDirPath();
    places << programFolder << QDir(programFolder).filePath(QStringLiteral(FELTMORE_CHARTS_RELATIVE_DIR));
    QStringList tried;
    for (const QString& place : places) {
        const QString path = QDir::cleanPath(QDir(place).filePath(kModuleFile));
        if (!QFile::exists(path)) continue;
        // Kept open for the rest of the session: its code draws every chart from now on.
        void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            tried << QString::fromLocal8Bit(::dlerror());
            continue;
        }
        using Entry = const charts::ModuleApi* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(handle, FELTMORE_CHARTS_ENTRY));
        const charts::ModuleApi* api = entry ? entry() : nullptr;
        if (api && api->version == charts::kModuleVersion && qstrcmp(api->qtVersion, QT_VERSION_STR) == 0)
            return {api, QString()};
        tried << QStringLiteral("%1 belongs to another build of Feltmore.").arg(path);
        ::dlclose(handle);
    }
    if (tried.isEmpty())
        tried << QStringLiteral("%1 is not beside the program or in %2.")
                     .arg(kModuleFile, QDir::cleanPath(places.back()));
    return {nullptr, tried.join(QLatin1Char('\n'))};
}

const Loaded& Module() {
    static const Loaded loaded = Open();
    return loaded;
}

} // namespace

void ChartBox::SetModuleFolder(const QString& folder) {
    ModuleFolder() = folder;
}

ChartBox::ChartBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const Loaded& module = Module();
    if (module.api) {
        view_ = module.api->makeView(this);
        layout->addWidget(view_);
        return;
    }
    missing_ = new QLabel(QStringLiteral("Charts cannot be drawn: the chart module could not be opened.\n") +
                              module.problem,
                          this);
    missing_->setObjectName(QStringLiteral("lblNoCharts"));
    missing_->setAlignment(Qt::AlignCenter);
    missing_->setWordWrap(true);
    layout->addWidget(missing_);
}

void ChartBox::Show(const charts::Chart& chart) {
    shown_ = chart;
    if (view_) Module().api->show(view_, chart);
}
