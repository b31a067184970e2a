#include "ui/dialogs/frmStrategyChart.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char* const kUps[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "A"};
const char* const kHard[] = {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"};
const char* const kSoft[] = {"A,A", "A,T", "A,9", "A,8", "A,7", "A,6", "A,5", "A,4", "A,3", "A,2"};
const char* const kPairs[] = {"A,A", "T,T", "9,9", "8,8", "7,7", "6,6", "5,5", "4,4", "3,3", "2,2"};

// The colours players know from printed charts: stand amber, hit white, double green, split blue,
// surrender grey.
QColor CodeColor(const QString& code) {
    if (code.startsWith(QLatin1Char('S'))) return QColor(250, 214, 120);
    if (code.startsWith(QLatin1Char('H'))) return QColor(250, 250, 250);
    if (code.startsWith(QLatin1Char('D'))) return QColor(140, 215, 140);
    if (code.startsWith(QLatin1Char('P'))) return QColor(140, 190, 245);
    if (code.startsWith(QLatin1Char('R'))) return QColor(200, 200, 200);
    return QColor(255, 170, 170);
}

int RowOf(StrategyKind kind, int key) {
    switch (kind) {
    case StrategyKind::Hard:
        return StrategyTables::HardRow(key);
    case StrategyKind::Soft:
        return StrategyTables::SoftRow(key);
    case StrategyKind::Pairs:
        return StrategyTables::PairRow(key);
    }
    return 0;
}

} // namespace

frmStrategyChart::frmStrategyChart(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmStrategyChart"));
    setWindowTitle(QStringLiteral("Strategy Chart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("lblSource"));
    layout->addWidget(source_);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tabKind"));
    tabs_->addTab(QStringLiteral("Hard"));
    tabs_->addTab(QStringLiteral("Soft"));
    tabs_->addTab(QStringLiteral("Pairs"));
    layout->addWidget(tabs_);
    grid_ = new QTableWidget(10, 10, this);
    grid_->setObjectName(QStringLiteral("grdChart"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    QStringList ups;
    for (const char* u : kUps)
        ups << QString::fromLatin1(u);
    grid_->setHorizontalHeaderLabels(ups);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultSectionSize(30);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(grid_);
    hand_ = new QLabel(this);
    hand_->setObjectName(QStringLiteral("lblHand"));
    layout->addWidget(hand_);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        kind_ = static_cast<StrategyKind>(index);
        Fill();
    });
    tables_.FillStand();
    Fill();
    // The grid shows every cell without scrolling.
    const int width = grid_->verticalHeader()->sizeHint().width() + 10 * 30 + 2 * grid_->frameWidth();
    const int height = grid_->horizontalHeader()->sizeHint().height() + 10 * 22 + 2 * grid_->frameWidth();
    grid_->setFixedSize(width, height);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmStrategyChart::SetStrategy(const StrategyTables& tables, const QString& source) {
    tables_ = tables;
    source_->setText(QStringLiteral("Strategy: ") + source);
    Fill();
}

void frmStrategyChart::ShowKind(StrategyKind kind) {
    if (kind_ == kind && tabs_->currentIndex() == int(kind)) return;
    kind_ = kind;
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(int(kind));
    Fill();
}

void frmStrategyChart::ShowHand(const StrategyAdvice& advice, int upValue) {
    const int row = RowOf(advice.kind, advice.key);
    const int column = StrategyTables::Column(upValue);
    lit_ = row > 0 && column > 0 ? QPoint(column, row) : QPoint();
    ShowKind(advice.kind);
    Fill();
    QString hand;
    if (advice.kind == StrategyKind::Pairs)
        hand = advice.key == 1 ? QStringLiteral("a pair of Aces")
                               : QStringLiteral("a pair of %1's").arg(advice.key == 10 ? 10 : advice.key);
    else
        hand =
            QStringLiteral("%1 %2").arg(advice.kind == StrategyKind::Soft ? "soft" : "hard").arg(advice.key);
    const QString up = upValue == 1   ? QStringLiteral("an Ace")
                       : upValue == 8 ? QStringLiteral("an 8")
                                      : QStringLiteral("a %1").arg(upValue);
    hand_->setText(lit_.isNull() ? QStringLiteral("Your hand, %1, has no row: it %2s.")
                                       .arg(hand, advice.code == QLatin1String("S") ? "stand" : "hit")
                                 : QStringLiteral("Your hand: %1 against %2.").arg(hand, up));
}

void frmStrategyChart::ClearHand() {
    lit_ = QPoint();
    hand_->clear();
    Fill();
}

void frmStrategyChart::Fill() {
    const char* const* labels = kind_ == StrategyKind::Hard   ? kHard
                                : kind_ == StrategyKind::Soft ? kSoft
                                                              : kPairs;
    QStringList rows;
    for (int r = 0; r < 10; ++r)
        rows << QString::fromLatin1(labels[r]);
    grid_->setVerticalHeaderLabels(rows);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) {
            QString code = tables_.Cell(kind_, row, column);
            if (code.isEmpty()) code = QStringLiteral("S");
            auto* item = grid_->item(row - 1, column - 1);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                grid_->setItem(row - 1, column - 1, item);
            }
            item->setText(code);
            const bool lit = lit_ == QPoint(column, row);
            QFont font = grid_->font();
            font.setBold(lit);
            item->setFont(font);
            item->setBackground(lit ? QColor(200, 30, 30) : CodeColor(code));
            item->setForeground(lit ? QColor(Qt::white) : QColor(Qt::black));
        }
}
