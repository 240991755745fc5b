#include "shell/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/accessible_names.h"

namespace chronivo {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmHelp");
    setWindowTitle(tr("Chronivo Help"));
    resize(760, 620);

    // Parented by the layout below, after the buttons above it, so that Tab reaches them first.
    txtHelp_ = new QTextBrowser;
    txtHelp_->setObjectName("txtHelp");
    txtHelp_->setOpenExternalLinks(true);
    NameControl(txtHelp_, tr("Help"));

    auto* contents = new QPushButton(tr("&Contents"), this);
    contents->setObjectName("cmdContents");
    auto* back = new QPushButton(tr("&Back"), this);
    back->setObjectName("cmdBack");
    back->setEnabled(false);
    auto* forward = new QPushButton(tr("&Forward"), this);
    forward->setObjectName("cmdForward");
    forward->setEnabled(false);
    auto* close = new QPushButton(tr("C&lose"), this);
    close->setObjectName("cmdClose");
    connect(contents, &QPushButton::clicked, txtHelp_, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, txtHelp_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, txtHelp_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(txtHelp_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(txtHelp_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtHelp_);
}

QString HelpWindow::PageInUsersLanguage(const QString& page) {
    const QFileInfo english(page);
    if (english.fileName() != QLatin1String("index.html")) return page;
    //: The file name of the help page written in this language, in the program's help folder.
    const QString translated = tr("index.html");
    if (translated == english.fileName() || translated.contains(u'/')) return page;
    const QFileInfo own(english.dir(), translated);
    return own.isFile() ? own.filePath() : page;
}

bool HelpWindow::ShowPage(const QString& file, const QString& anchor) {
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable()) return false;
    QUrl page = QUrl::fromLocalFile(info.absoluteFilePath());
    if (!anchor.isEmpty()) page.setFragment(anchor);
    // The first page shown is the one Contents returns to.
    if (txtHelp_->source().isEmpty()) txtHelp_->clearHistory();
    txtHelp_->setSource(page);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    // The page has the focus, so the arrow keys scroll it.
    txtHelp_->setFocus();
    return true;
}

}  // namespace chronivo
