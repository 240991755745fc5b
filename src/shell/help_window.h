#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace chronivo {

// frmHelp: the program's help pages, HTML shipped with the program, in a text browser
// (txtHelp). Links between the pages stay in the window; links to web sites open in the
// desktop's browser.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows `file` (an HTML page), at `anchor` when one is given, and brings the window to the
    // front. False when the file cannot be read; the window then stays as it was.
    bool ShowPage(const QString& file, const QString& anchor = {});

    // The help page `page` (help/index.html) in the user's language: the translated page beside
    // it (index.de.html, ...) where the running translation names one and it is there, else
    // `page` itself. Pages of other names are returned as they are.
    static QString PageInUsersLanguage(const QString& page);

    QTextBrowser* Browser() const { return txtHelp_; }

private:
    QTextBrowser* txtHelp_ = nullptr;
};

}  // namespace chronivo
