/*
 * Shows the notes that came with a table version, one list item per line of the version's text
 * file, in a fixed-size dialog with a single OK button. ReadInfoFile does the reading and is
 * usable on its own. The constructor builds the list and button, places the dialog over the main
 * window, fills the list, and registers the dialog with the window hub as the open TableInfo tool
 * window until its finished signal clears that entry again.
 */
#include "net/windows/table_info_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text_file.h"
#include "ui/window_hub.h"
#include "ui/window_placement.h"

namespace chronivo {

QStringList ReadInfoFile(const std::filesystem::path& programFolder,
                         const std::string& tableVersion) {
    QStringList items;
    // With no version there is no file name to build, so the list stays empty and no file is
    // looked up.
    if (tableVersion.empty()) return items;
    // A missing or unreadable file yields an empty list through value_or instead of an error.
    for (const std::string& line : ReadTextLines(programFolder / (tableVersion + ".txt"))
                                       .value_or(std::vector<std::string>{}))
        items << QString::fromStdString(line);
    return items;
}

TableInfoWindow::TableInfoWindow(const std::filesystem::path& programFolder,
                                 const std::string& tableVersion, WindowHub& host,
                                 QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint),
      host_(host) {
    setObjectName("frmInfo");
    setWindowTitle(tr("Time Zone Table changes"));
    // Override cursors stack in Qt, so this set must stay paired with the restore at the end of
    // the constructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    lstChanges_ = new QListWidget(this);
    lstChanges_->setObjectName("lstChanges");
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstChanges_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    resize(680, 360);

    if (mainWindow) PlaceOverMainWindowOnScreen(*this, *mainWindow);
    lstChanges_->addItems(ReadInfoFile(programFolder, tableVersion));
    host_.SetToolWindowOpen(ToolWindowId::TableInfo, this);
    // Cleared on finished, which OK and Escape both emit, so the hub never keeps pointing at a
    // closed dialog.
    connect(this, &QDialog::finished, this,
            [this] { host_.SetToolWindowOpen(ToolWindowId::TableInfo, nullptr); });
    QApplication::restoreOverrideCursor();
}

}  // namespace chronivo
