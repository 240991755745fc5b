#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "settings/favorites.h"
#include "ui/tool_window.h"

class QLineEdit;
class QListWidget;

namespace chronivo {

class ErrorBoundary;
class FileDialogs;
class MessageBoxes;

// What the edit window is asked to do and what it gives back.
enum class FavoriteEditMode { Add, Edit };
struct FavoriteEdit {
    std::string Name;  // EditName
    int City = 0;      // EditCity
    // OK closed the window; a place picked before Cancel is in City all the same.
    bool Accepted = false;
};

// frmFavorite, "Add Favorite" or "Edit Favorite": a name and a place. Also edits the own name
// and place of a main-window entry for the options.
class FavoriteEditWindow : public QDialog {
    Q_OBJECT
public:
    FavoriteEditWindow(World& world, MessageBoxes& boxes, std::function<int()> pickCity,
                       QWidget* parent);

    // Shows the window for `start` (its name and place when editing) without waiting; Finished
    // tells the outcome.
    void Begin(FavoriteEditMode mode, const FavoriteEdit& start, QWidget* over);
    // Begin, then waits with every window live until OK, Cancel or the close box.
    FavoriteEdit Run(FavoriteEditMode mode, const FavoriteEdit& start, QWidget* over);

    const FavoriteEdit& Result() const { return edit_; }

signals:
    void Finished();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PickCity();
    void Accept();
    void Finish(bool accepted);

    World& world_;
    MessageBoxes& boxes_;
    std::function<int()> pickCity_;
    FavoriteEditMode mode_ = FavoriteEditMode::Add;
    FavoriteEdit edit_;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtCity_ = nullptr;
};

// Opens the edit window for the favorites manager and waits for it.
using FavoriteEditor =
    std::function<FavoriteEdit(FavoriteEditMode mode, const FavoriteEdit& start, QWidget* over)>;

// frmFavorites, "Manage Favorite Cities/Friends/Family": the favorites' names in order, with
// add, edit, remove, move, clear, and list files. OK keeps the changes, Cancel Changes returns
// to the list as it was at the opening.
class FavoritesWindow : public ToolDialog {
    Q_OBJECT
public:
    FavoritesWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors, FileDialogs& files,
                    FavoriteEditor editor, QWidget* mainWindow);

    // Load (when not shown already): fills the list, takes the copy for Cancel Changes, placed
    // over the main window.
    void Open();

protected:
    void reject() override;

private:
    void BuildControls();
    void FillList();
    // The selected row, or -1 after the message `nothingSelected`.
    int SelectedRow(const char* nothingSelected);
    void AddFavorite();
    void EditFavorite();
    void RemoveFavorite();
    void MoveFavorite(int step);
    void ClearList();
    void SaveList();
    void OpenList();
    void CancelChanges();
    QString StartFolder() const;

    FileDialogs& files_;
    FavoriteEditor editor_;
    QWidget* mainWindow_;
    FavoritesList list_;
    QListWidget* lstFavorites_ = nullptr;
};

}  // namespace chronivo
