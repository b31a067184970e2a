#include "ui/TableConfigHost.h"

#include "audio/MasterVolume.h"
#include "common/ErrorReport.h"
#include "settings/LoadRulesAndOptions.h"
#include "table/Table.h"
#include "ui/frmFileDialog.h"
#include "ui/frmGameOptions.h"
#include "ui/frmHouseRules.h"
#include "ui/frmMain.h"
#include "ui/frmPlaySets.h"

TableConfigHost::TableConfigHost(frmMain& main) : QObject(&main), main_(main) {}

TableConfigHost::~TableConfigHost() = default;

Settings& TableConfigHost::settings() {
    return main_.settings();
}

bool TableConfigHost::HandInPlay() const {
    return main_.table() && main_.table()->HandInPlay;
}

bool TableConfigHost::DealerPlaying() const {
    return main_.table() && main_.table()->DealerPlaying;
}

QString TableConfigHost::ChooseFile(QWidget* owner, int16_t mode, const QString& title,
                                    const QString& filter) {
    return frmOpenDialog::Choose(owner, mode, main_.settings().DataFolder(), title, filter);
}

void TableConfigHost::Inform(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Attention"), text, QMessageBox::Ok, owner ? owner : &main_);
    box.exec();
}

void TableConfigHost::ShowHelpText(const QString& text) {
    main_.ShowTableMessage(text, QStringLiteral("Announce"), false);
}

void TableConfigHost::RulesChanged() {
    const Settings& s = main_.settings();
    if (s.Sidebet >= 1 && s.Sidebet <= 3) main_.ShowSideBetSpot(s.Sidebet);
    // A side-bet stake not yet played goes back to the balance: the bet on offer may have changed.
    if (Table* table = main_.table()) table->HouseRulesChanged();
    main_.FormResize();
}

void TableConfigHost::SetCardBack(int back) {
    main_.cards().SetCurrentBack(back);
    main_.Repaint();
}

void TableConfigHost::StartMusic(bool randomTrack, const QString& musicFile) {
    main_.StartMusic(randomTrack, musicFile);
}

void TableConfigHost::StopMusic() {
    main_.StopMusic();
}

VolumeControl* TableConfigHost::Volume() {
    if (!volume_) volume_ = std::make_unique<AlsaMasterVolume>();
    return volume_.get();
}

void TableConfigHost::ReloadSettings() {
    {
        err::NoticeBatch batch; // one message for every value that cannot be used
        LoadRulesAndOptions(main_.settings(), main_);
    }
    main_.cards().SetCurrentBack(main_.settings().DeckBack);
}

void TableConfigHost::StartNewGame() {
    if (Table* table = main_.table()) table->NewGame();
}

void TableConfigHost::AttachTo(frmMain& main) {
    auto* host = new TableConfigHost(main);
    main.SetDialogCommand(QStringLiteral("mnuHouseRules"), [host, &main] {
        frmHouseRules dialog(*host, &main);
        dialog.exec();
    });
    main.SetDialogCommand(QStringLiteral("mnuGameOptions"), [host, &main] {
        frmGameOptions dialog(*host, &main);
        dialog.exec();
    });
    main.SetDialogCommand(QStringLiteral("mnuPlaySets"), [host, &main] { frmPlaySets::Run(*host, &main); });
}
