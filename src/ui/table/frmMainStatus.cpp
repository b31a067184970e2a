// The status panel of the table window: the status line, the game's facts, the hand totals, the bet
// plate, the advice box and the colour of their texts.

#include "training/counting/CountTracking.h"
#include "ui/PicturePanel.h"
#include "ui/table/TrainingAids.h"
#include "ui/table/frmMain.h"

#include <QFontMetricsF>

// ---------------------------------------------------------------- status panel

void frmMain::UpdateStatusLabel(const QString& text) {
    lblCurrentStatus.setText(text);
    lblCurrentStatus.repaintNow();
    if (StatusLog) StatusLog(text);
}

void frmMain::UpdateBetLabel(int32_t amount) {
    lblCurrentBet.setText(Money(amount));
    lblCurrentBet.repaintNow();
}

void frmMain::UpdateCurrentBalance(int32_t amount) {
    lblCurrentBalance.setText(Money(amount));
    lblCurrentBalance.repaintNow();
}

void frmMain::UpdateWins(int32_t wins, int32_t losses, int32_t pushes) {
    const QString text = QStringLiteral("%1-%2-%3").arg(wins).arg(losses).arg(pushes);
    // A long session's five-digit counts would run past the panel's edge: the figure gets smaller
    // instead, never below a size still readable.
    const QFont usual = lblWinsCaption.front() ? lblWinsCaption.front()->font() : QFont();
    QFont font = usual;
    if (QLabel* label = lblWins.front()) {
        const int room = label->width() - 2; // the shadow lies one pixel to the right
        // The panel's fonts are sized in pixels, so the table looks the same at any screen resolution.
        while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
        lblWins.setFont(font);
        // A smaller figure stays level with its caption instead of rising to the top of its line.
        const Qt::Alignment align = Qt::AlignLeft | (font == usual ? Qt::AlignTop : Qt::AlignVCenter);
        label->setAlignment(align);
        lblWins.shadow()->setAlignment(align);
    }
    lblWins.setText(text);
}

void frmMain::UpdateGambler(const QString& name) {
    lblGambler.setText(name.left(20));
    lblGambler.repaintNow();
}

void frmMain::UpdateTrainingMode(const QString& text) {
    lblTrainingMode.setText(text);
    lblTrainingMode.repaintNow();
}

void frmMain::UpdateHandTotals(const QString& player, const QString& dealer) {
    lblPlayerTotal.setText(player);
    lblDealerTotal.setText(dealer);
    lblPlayerTotal.repaintNow();
    lblDealerTotal.repaintNow();
    if (trainingAids_) trainingAids_->TableChanged();
}

void frmMain::ShowHandTotals(bool visible) {
    for (ShadowLabel* l : {&lblPlayerTotal, &lblvsCaption, &lblDealerTotal})
        l->setVisible(visible);
}

void frmMain::UpdateCurrentCount(const QString& text) {
    lblCurrentCount.setText(text);
    lblCurrentCount.setToolTip(counting::CountToolTip(text));
}

void frmMain::UpdateDeckLabel(const QString& text) {
    lblDecks.setText(text);
}

void frmMain::ShowStartNewGame(bool visible) {
    if (visible) {
        lblStartNewGame.move(QPoint((picFelt->width() - 300) / 2, 40));
        lblStartNewGame.raise();
        flash_->Start();
    } else {
        flash_->Stop();
        lblStartNewGame.move(QPoint(-1000, -1000));
        lblStartNewGame.setVisible(false);
    }
}

void frmMain::ShowAdvice(const QString& text) {
    lblAdvice.setText(text);
    lblAdvice.repaintNow();
}

void frmMain::ApplyStatusColor(int32_t color) {
    statusColor_ = ColorFromStored(color);
    settings_.ColorStatus = color;
    for (ShadowLabel* l :
         {&lblCurrentStatus, &lblWinsCaption, &lblWins, &lblCountCaption, &lblCurrentCount,
          &lblTrainingCaption, &lblTrainingMode, &lblPlayerCaption, &lblGambler, &lblDecks, &lblDealerTotal,
          &lblvsCaption, &lblPlayerTotal, &lblAdvice, &lblCurrentBet, &lblCurrentBalance, &lblStartNewGame})
        l->setColor(statusColor_);
}

void frmMain::ShowSideBetSpot(int16_t sidebet) {
    if (sidebet == 1) {
        picS7->hide();
        PicOU->hide();
    } else if (sidebet == 2) {
        picS7->show();
        picS7->raise();
        PicOU->hide();
    } else if (sidebet == 3) {
        PicOU->show();
        PicOU->raise();
        picS7->hide();
    }
}
