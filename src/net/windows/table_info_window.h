#pragma once

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <string>

class QListWidget;

namespace chronivo {

class WindowHub;

// The lines of the notes of a table version: <version>.txt in the program folder, one item per
// line; none when there is no such file.
QStringList ReadInfoFile(const std::filesystem::path& programFolder,
                         const std::string& tableVersion);

// frmInfo, "Time Zone Table changes": the notes that came with the tables in use. Loaded afresh
// each time it is shown (modally) and closed by its OK button.
class TableInfoWindow : public QDialog {
    Q_OBJECT
public:
    TableInfoWindow(const std::filesystem::path& programFolder, const std::string& tableVersion,
                    WindowHub& host, QWidget* mainWindow);

private:
    WindowHub& host_;
    QListWidget* lstChanges_ = nullptr;
};

}  // namespace chronivo
