#pragma once
// Training beyond the strategy drills, attached to the table window in one place: practice rounds at the
// table (Training -> Practice), the player's mistake record (kept beside the profile, shown by the strategy
// window's "My mistakes" view, drilled by "Drill my weakest hands"), the index plays of the counting
// system (judged by the advisor while counting, drilled in Index Drills) and the True Count Drill.

#include "players/MistakeRecord.h"
#include "table/PracticeDeal.h"
#include "training/counting/IndexPlays.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class frmMain;
class QLabel;

class TrainingExtras : public QObject {
    Q_OBJECT
public:
    explicit TrainingExtras(frmMain& window);
    // The window's, once attached; null before.
    static TrainingExtras* Of(const frmMain& window);
    // The window's, attached now if it was not yet.
    static TrainingExtras& Attached(frmMain& window);

    // ---- the mistake record of the current player
    // "" without a current player.
    QString MistakesPath() const;
    players::MistakeRecord Record() const;
    void Judged(const players::MistakeCell& cell, bool wrong);
    QList<players::MistakeCell> Weakest(int n, const QList<StrategyKind>& kinds = {}) const;

    // ---- index plays: those of the counting system in force while counting mode is on; null otherwise
    // (or when its file does not read, which is told once).
    const counting::IndexSet* Indices();
    // The index file of the counting system (counting mode on or not), read; "" or the fault.
    QString ReadIndices(counting::IndexSet& set) const;
    // The true count the table shows now.
    int TableTrueCount() const;

    // ---- practice rounds
    void SetPractice(practice::Mode mode);
    void ShowPractice(const QString& caption);
    // The "PRACTICE: …" plate over the shoe gauge, made the first time it is asked for.
    QLabel* practiceBanner();

    // The commands of the table's Practice and Card Counting menus (TableCommands), run once the dealer has
    // played and with a basic strategy in use for the index drills.
    void OpenIndexDrills();
    void OpenTrueCountDrill();

private:
    frmMain& window_;
    QLabel* banner_ = nullptr;
    counting::IndexSet indices_;
    QString indicesPath_;
    QDateTime indicesTime_;
    QString indicesFault_;
    bool toldRecordFailed_ = false;
};

// Builds the above for the window (the practice plate on the status panel among it).
void AttachPracticeTraining(frmMain& window);
