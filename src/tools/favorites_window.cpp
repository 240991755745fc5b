/*
 * Manages the user's favourite places in two dialogs. FavoriteEditWindow edits one name-and-city
 * pair: Run shows it, waits in a local event loop until Finish emits Finished, and returns the
 * edit with Accepted set. FavoritesWindow keeps the list in list_ and a QListWidget that mirrors
 * it row for row; each action changes list_ first and then the same widget row. Opening takes a
 * saved copy of the list, which Cancel Changes restores. OK and Escape only hide the window, so
 * changes stay. Adding and editing go through the editor_ callback.
 */
#include "tools/favorites_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/report_text.h"
#include "ui/accessible_names.h"
#include "ui/app_info.h"
#include "ui/captions.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

namespace chronivo {

namespace {

// Out-of-range indexes, such as 0 for a favourite with no city yet, give an empty name instead of
// reading the table.
QString PlaceName(const World& world, int city) {
    if (city < 1 || city > world.Cities.CityCount()) return {};
    return QString::fromStdString(std::string(world.Cities.Name(city)));
}

}  // namespace

// ---- frmFavorite ----

FavoriteEditWindow::FavoriteEditWindow(World& world, MessageBoxes& boxes,
                                       std::function<int()> pickCity, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      world_(world),
      boxes_(boxes),
      pickCity_(std::move(pickCity)) {
    setObjectName("frmFavorite");
    auto* layout = new QGridLayout(this);
    auto* lblName = new QLabel(tr("Name"), this);
    lblName->setObjectName("lblName");
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName("txtName");
    txtName_->setMinimumWidth(260);
    auto* lblTimezone = new QLabel(tr("City"), this);
    lblTimezone->setObjectName("lblTimezone");
    txtCity_ = new QLineEdit(this);
    txtCity_->setObjectName("txtCity");
    // The city cannot be typed; it is chosen through the event filter below, which calls the
    // pickCity_ callback.
    txtCity_->setReadOnly(true);
    txtCity_->setToolTip(tr("Click to select the city"));
    txtCity_->installEventFilter(this);
    auto* cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    layout->addWidget(lblName, 0, 0);
    layout->addWidget(txtName_, 0, 1, 1, 2);
    layout->addWidget(lblTimezone, 1, 0);
    layout->addWidget(txtCity_, 1, 1, 1, 2);
    layout->addWidget(cmdOK, 2, 1);
    layout->addWidget(cmdCancel, 2, 2);
    connect(cmdOK, &QPushButton::clicked, this, &FavoriteEditWindow::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Finish(false); });
}

// Accepted is cleared whatever the start holds. In Add mode both fields start empty; in Edit mode
// they show the stored name and the city's name. The dialog is centred over `over`, and the name
// field gets the focus.
void FavoriteEditWindow::Begin(FavoriteEditMode mode, const FavoriteEdit& start, QWidget* over) {
    mode_ = mode;
    edit_ = start;
    edit_.Accepted = false;
    const bool editing = mode == FavoriteEditMode::Edit;
    setWindowTitle(editing ? tr("Edit Favorite") : tr("Add Favorite"));
    txtName_->setText(editing ? QString::fromStdString(start.Name) : QString());
    txtCity_->setText(editing ? PlaceName(world_, start.City) : QString());
    adjustSize();
    if (over) {
        const QRect frame = over->frameGeometry();
        MoveOnScreen(*this, frame.center() -
                                QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
    raise();
    activateWindow();
    txtName_->setFocus();
}

// Finished is connected before Begin so it cannot fire unheard. The loop runs only if the dialog
// is visible, and the nested loop keeps other windows responding while it waits.
FavoriteEdit FavoriteEditWindow::Run(FavoriteEditMode mode, const FavoriteEdit& start,
                                     QWidget* over) {
    QEventLoop wait;
    connect(this, &FavoriteEditWindow::Finished, &wait, &QEventLoop::quit);
    Begin(mode, start, over);
    if (isVisible()) wait.exec();
    return edit_;
}

bool FavoriteEditWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCity_ && OpensChooser(*event)) {
        PickCity();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A result below 1 means no city was chosen, and nothing changes. The currently typed name is
// stored together with the city.
void FavoriteEditWindow::PickCity() {
    if (!pickCity_) return;
    const int city = pickCity_();
    if (city < 1) return;
    // The pick counts at once, even when the window is then cancelled.
    edit_.City = city;
    edit_.Name = txtName_->text().toStdString();
    txtCity_->setText(PlaceName(world_, city));
}

void FavoriteEditWindow::Accept() {
    const auto refuse = [this] {
        boxes_.Inform(this, tr("You need to name the Favorite and select a city first"));
    };
    if (txtCity_->text().trimmed().isEmpty()) return refuse();
    if (txtName_->text().trimmed().isEmpty()) {
        const int city = world_.Cities.GetCountryBinary(txtCity_->text().toStdString());
        if (city == 0) return refuse();
        txtName_->setText(PlaceName(world_, city));
    }
    edit_.Name = txtName_->text().toStdString();
    Finish(true);
}

// Hiding before the signal lets Run's loop return with the window already gone.
void FavoriteEditWindow::Finish(bool accepted) {
    edit_.Accepted = accepted;
    hide();
    emit Finished();
}

void FavoriteEditWindow::reject() {
    Finish(false);
}

// ---- frmFavorites ----

FavoritesWindow::FavoritesWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors,
                                 FileDialogs& files, FavoriteEditor editor, QWidget* mainWindow)
    : ToolDialog(world, boxes, errors, mainWindow, kCloseOnlyWindow),
      files_(files),
      editor_(std::move(editor)),
      mainWindow_(mainWindow),
      list_(world) {
    setObjectName("frmFavorites");
    setWindowTitle(tr("Manage Favorite Cities/Friends/Family"));
    BuildControls();
}

void FavoritesWindow::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* lblFavorites = BlueCaption(tr("Favorite Cities"), this);
    lblFavorites->setObjectName("lblFavorites");
    left->addWidget(lblFavorites);
    lstFavorites_ = new QListWidget(this);
    lstFavorites_->setObjectName("lstFavorites");
    lstFavorites_->setMinimumSize(260, 300);
    NameControl(lstFavorites_, tr("Favorites"));
    left->addWidget(lstFavorites_);
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    // Each button runs its handler inside Handle under the given procedure name; an empty tip
    // leaves no tooltip.
    const auto button = [this, buttons](const char* name, const QString& caption,
                                        const QString& tip, auto handler, const char* procedure) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        if (!tip.isEmpty()) b->setToolTip(tip);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, handler, procedure] { Handle(procedure, [&] { handler(); }); });
        return b;
    };
    button(
        "cmdAddFavorite", tr("&Add Favorite"), {}, [this] { AddFavorite(); },
        "frmFavorites cmdAddFavorite_Click");
    button(
        "cmdEditFavorite", tr("&Edit Favorite"), {}, [this] { EditFavorite(); },
        "frmFavorites cmdEditFavorite_Click");
    button(
        "cmdRemove", tr("&Remove"), {}, [this] { RemoveFavorite(); },
        "frmFavorites cmdRemove_Click");
    button(
        "cmdMoveUp", tr("Move &Up"), {}, [this] { MoveFavorite(-1); },
        "frmFavorites cmdMoveUp_Click");
    button(
        "cmdMoveDown", tr("Move &Down"), {}, [this] { MoveFavorite(1); },
        "frmFavorites cmdMoveDown_Click");
    button(
        "cmdClear", tr("C&lear List"), {}, [this] { ClearList(); }, "frmFavorites cmdClear_Click");
    buttons->addSpacing(12);
    button(
        "cmdSaveList", tr("&Save List"), tr("Save favorites in text file"), [this] { SaveList(); },
        "frmFavorites cmdSaveList_Click");
    button(
        "cmdOpenList", tr("O&pen List"), tr("Open favorites from previous text file"),
        [this] { OpenList(); }, "frmFavorites cmdOpenList_Click");
    buttons->addStretch();
    button(
        "cmdCancel", tr("&Cancel Changes"), {}, [this] { CancelChanges(); },
        "frmFavorites cmdCancel_Click");
    // OK only hides. The saved copy is not restored, so list_ keeps the changes.
    auto* ok = button(
        "cmdOK", tr("&OK"), {}, [this] { hide(); }, "frmFavorites cmdOK_Click");
    ok->setDefault(true);
    layout->addLayout(buttons);

    connect(lstFavorites_, &QListWidget::itemDoubleClicked, this,
            Guarded("frmFavorites lstFavorites_DblClick", [this] { EditFavorite(); }));
}

// The saved copy is taken only when the window was hidden, so bringing an open window forward does
// not reset what Cancel Changes goes back to.
void FavoritesWindow::Open() {
    if (!isVisible()) {
        Handle("frmFavorites Form_Load", [this] {
            list_.TakeSavedCopy();
            FillList();
            adjustSize();
            PlaceOver(mainWindow_);
        });
    }
    show();
    raise();
    activateWindow();
}

void FavoritesWindow::FillList() {
    lstFavorites_->clear();
    for (const Favorite& f : list_.Items()) lstFavorites_->addItem(QString::fromStdString(f.Name));
}

// A current row without a selected item counts as nothing chosen. Callers mark the message with
// QT_TR_NOOP and it is translated here; -1 is returned after the user is told.
int FavoritesWindow::SelectedRow(const char* nothingSelected) {
    const int row = lstFavorites_->selectedItems().isEmpty() ? -1 : lstFavorites_->currentRow();
    if (row < 0) boxes_.Inform(this, tr(nothingSelected));
    return row;
}

void FavoritesWindow::AddFavorite() {
    if (list_.IsFull()) {
        boxes_.Inform(this, tr("Sorry, you can't define more than 300 Favorite cities"));
        return;
    }
    const FavoriteEdit edit = editor_(FavoriteEditMode::Add, {}, this);
    if (!edit.Accepted) return;
    list_.Add({edit.Name, edit.City});
    lstFavorites_->addItem(QString::fromStdString(edit.Name));
    lstFavorites_->setCurrentRow(lstFavorites_->count() - 1);
}

// The editor's result is compared with the stored pair and written only when it differs; Accepted
// is not read. A city picked before cancelling is therefore stored, together with the name typed
// at that moment.
void FavoritesWindow::EditFavorite() {
    const int row =
        SelectedRow(QT_TR_NOOP("You have to select a city first before you can Edit it."));
    if (row < 0) return;
    const Favorite& old = list_.Items()[static_cast<std::size_t>(row)];
    const FavoriteEdit edit =
        editor_(FavoriteEditMode::Edit, {old.Name, old.CityIndex, false}, this);
    if (edit.Name == old.Name && edit.City == old.CityIndex) return;
    list_.Replace(row, {edit.Name, edit.City});
    lstFavorites_->item(row)->setText(QString::fromStdString(edit.Name));
    lstFavorites_->setCurrentRow(row);
}

void FavoritesWindow::RemoveFavorite() {
    const int row =
        SelectedRow(QT_TR_NOOP("You have to select a city first before you can remove it."));
    if (row < 0) return;
    const QString name = QString::fromStdString(list_.Items()[static_cast<std::size_t>(row)].Name);
    if (!boxes_.AskYesNo(nullptr, tr("Do you want to remove the Favorite '%1' ?").arg(name),
                         YesNoDefault::Yes))
        return;
    // Remove returns the row to select next; -1 means the list is now empty, and the selection is
    // cleared. takeItem hands the item over, so it is deleted here.
    const int next = list_.Remove(row);
    delete lstFavorites_->takeItem(row);
    lstFavorites_->setCurrentRow(next);
    if (next < 0) lstFavorites_->clearSelection();
}

void FavoritesWindow::MoveFavorite(int step) {
    const int row = SelectedRow(
        step < 0 ? QT_TR_NOOP("You have to select a city first before you can move it up")
                 : QT_TR_NOOP("You have to select a city first before you can move it down."));
    if (row < 0) return;
    // For row 2 moving up, other is 1: the two entries swap in list_, both widget rows are
    // rewritten, and row 1 is selected, so the selection follows the moved entry.
    const int other = row + step;
    if (other < 0) return boxes_.Inform(this, tr("You can't move the first city up"));
    if (other >= list_.Count()) return boxes_.Inform(this, tr("You can't move the last city down"));
    list_.Swap(row, other);
    lstFavorites_->item(row)->setText(
        QString::fromStdString(list_.Items()[static_cast<std::size_t>(row)].Name));
    lstFavorites_->item(other)->setText(
        QString::fromStdString(list_.Items()[static_cast<std::size_t>(other)].Name));
    lstFavorites_->setCurrentRow(other);
}

void FavoritesWindow::ClearList() {
    if (!boxes_.AskYesNo(
            nullptr,
            tr("Do you want to remove all the entries of the list, to have a blank list?")))
        return;
    list_.Clear();
    lstFavorites_->clear();
}

// Uses the folder of the last list saved, or the writable data folder when none has been saved
// yet.
QString FavoritesWindow::StartFolder() const {
    const std::string& last = world_.Config.LastListFolder;
    return QString::fromStdString(last.empty() ? world_.WriteFolder().string() : last);
}

void FavoritesWindow::SaveList() {
    const QString path = ChooseSaveFile(files_, boxes_, this, StartFolder(),
                                        QString::fromStdString(world_.Config.LastListname));
    if (path.isEmpty()) return;
    // The list text is written atomically. The file's name and absolute folder are remembered in
    // the configuration only after the write succeeds.
    if (std::string why; !WriteFileAtomically(path.toStdString(), list_.ListFileText(), &why)) {
        boxes_.Inform(
            this,
            tr("The file %1 could not be written: %2").arg(path, QString::fromStdString(why)));
        return;
    }
    const QFileInfo file(path);
    world_.Config.LastListname = file.fileName().toStdString();
    world_.Config.LastListFolder = file.absolutePath().toStdString();
}

void FavoritesWindow::OpenList() {
    const QString path = files_.OpenFileName(this, StartFolder(),
                                             QString::fromStdString(world_.Config.LastListname));
    if (path.isEmpty()) return;
    // Existence is checked first so a missing file gets its own message. A read failure reports
    // the reader's problem through EngineText, and the widget is rebuilt from list_ only after a
    // successful read.
    if (!QFileInfo::exists(path)) {
        boxes_.Inform(this, tr("The file %1 could not be found").arg(path));
        return;
    }
    std::string problem;
    const auto lines = ReadTextLines(path.toStdString(), problem);
    if (!lines) {
        boxes_.Inform(this, tr("The file %1 could not be read: %2").arg(path, EngineText(problem)));
        return;
    }
    list_.ReadListFile(*lines);
    FillList();
}

// Goes back to the copy taken when the window opened, refills the widget and hides.
void FavoritesWindow::CancelChanges() {
    list_.RestoreSavedCopy();
    FillList();
    hide();
}

// Escape or the close button hide the window like OK, keeping the changes.
void FavoritesWindow::reject() {
    hide();
}

}  // namespace chronivo
