/*
 * Shows one place's information as a modal tool dialog. ShowInfo takes a CityInfo built elsewhere
 * and puts its lines in one label. It shows the sun when daylight saving is in force, fetches up
 * to two flag pictures from the flag archive through the place's flag row, and then centres the
 * dialog. The Historic Info button and its label both run PrintHistory under the error boundary,
 * publishing the report for the shown city. OK, Escape and Closing all go through Hide, so the hub
 * is told the window is closed before it disappears.
 */
#include "tools/city_info_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/world.h"
#include "platform/flag_archive.h"
#include "reports/history_report.h"
#include "tools/report_editor.h"
#include "ui/captions.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_hub.h"
#include "ui/window_placement.h"

namespace chronivo {

namespace {

// Flags are scaled into this box, keeping their aspect ratio.
constexpr int kFlagWidth = 64;
constexpr int kFlagHeight = 44;

// Draws eight rays 45 degrees apart, from radius 10 to 15 around the centre, then a disc of radius
// 8 over their inner ends. save and restore keep each ray's translate and rotate from adding up.
QPixmap SunPicture() {
    QPixmap sun(32, 32);
    sun.fill(Qt::transparent);
    QPainter p(&sun);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 160, 0), 2));
    for (int ray = 0; ray < 8; ++ray) {
        p.save();
        p.translate(16, 16);
        p.rotate(ray * 45);
        p.drawLine(0, 10, 0, 15);
        p.restore();
    }
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(16, 16), 8, 8);
    return sun;
}

}  // namespace

// A title hint without the close or system button hints gives a bare title bar, so OK or Escape
// are the ways out.
CityInfoWindow::CityInfoWindow(World& world, WindowHub& host, MessageBoxes& boxes,
                               ErrorBoundary& errors, ReportEditor& reports, FlagArchive& flags,
                               QWidget* parent)
    : ToolDialog(world, boxes, errors, parent,
                 Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint, &host,
                 ToolWindowId::CityInfo),
      reports_(reports),
      flags_(flags) {
    setObjectName("frmShow");
    setWindowTitle(tr("Time Zone Information"));
    setWindowModality(Qt::ApplicationModal);
    BuildControls();
}

void CityInfoWindow::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* left = new QVBoxLayout;
    lblMsg_ = new QLabel(this);
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(lblMsg_);
    left->addStretch();
    auto* history = new QHBoxLayout;
    cmdHistoricInfo_ = new QToolButton(this);
    cmdHistoricInfo_->setObjectName("cmdHistoricInfo");
    cmdHistoricInfo_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdHistoricInfo_->setToolTip(tr("Click for all timezone transitions since 1850"));
    lblHistoricInfo_ = BlueCaption(tr("Historic Info"), this, "lblHistoricInfo");
    lblHistoricInfo_->setCursor(Qt::PointingHandCursor);
    // The filter lets a click on the label reach eventFilter.
    lblHistoricInfo_->installEventFilter(this);
    history->addWidget(cmdHistoricInfo_);
    history->addWidget(lblHistoricInfo_);
    history->addStretch();
    left->addLayout(history);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    const auto picture = [this, right](const char* name, const QString& tip) {
        auto* box = new QLabel(this);
        box->setObjectName(name);
        box->setToolTip(tip);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(kFlagWidth, kFlagHeight);
        right->addWidget(box, 0, Qt::AlignHCenter);
        return box;
    };
    picMainFlag_ = picture("picMainFlag", tr("Country flag"));
    picSubFlag_ = picture("picSubFlag", tr("State flag/local flag"));
    picSun_ = picture("picSun", tr("City has DST active"));
    picSun_->setPixmap(SunPicture());
    right->addStretch();
    cmdOK_ = new QPushButton(tr("&OK"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    right->addWidget(cmdOK_);
    layout->addLayout(right);

    connect(cmdOK_, &QPushButton::clicked, this, &CityInfoWindow::Hide);
    connect(cmdHistoricInfo_, &QToolButton::clicked, this,
            [this] { errors_.Run("PrintHistory", [this] { PrintHistory(); }); });
}

void CityInfoWindow::ShowInfo(const CityInfo& info, QWidget* over) {
    info_ = info;
    // Lines are joined with a newline between them and none at the end; "A" and "B" give "A\nB".
    lblMsg_->setText(QString::fromStdString([&] {
        std::string text;
        for (const std::string& line : info.Lines) text += (text.empty() ? "" : "\n") + line;
        return text;
    }()));
    picSun_->setVisible(info.Dst);
    // Flags and tooltips are reset on every call so a previous place's pictures cannot linger. A
    // flag index outside 1..FlagCount, including 0, shows none.
    picMainFlag_->hide();
    picSubFlag_->hide();
    picMainFlag_->setToolTip(tr("Country flag"));
    picSubFlag_->setToolTip(tr("State flag/local flag"));
    if (info.Flag > 0 && info.Flag <= world_.Flags.FlagCount()) {
        const FlagRow& row = world_.Flags.Row(info.Flag);
        ShowFlag(picMainFlag_, row.FlagPicture);
        if (ShowFlag(picSubFlag_, row.FlagCountryPicture)) {
            // The row's own picture is then the state's or region's flag.
            picMainFlag_->setToolTip(tr("State flag/local flag"));
            picSubFlag_->setToolTip(tr("Country flag"));
        }
    }
    // The size must be settled first, since the centring below works from the frame size.
    adjustSize();
    if (over) {
        move(over->frameGeometry().center() -
             QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        MoveOnScreen(*this, pos());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    ReportOpen(true);
}

// An empty picture name leaves the box as ShowInfo left it, hidden. A failed extraction also
// informs the user with the archive's reason.
bool CityInfoWindow::ShowFlag(QLabel* box, const std::string& picture) {
    if (picture.empty()) return false;
    const FlagPicture extracted = flags_.ExtractZIPfile(QString::fromStdString(picture));
    if (!extracted.Picture) {
        boxes_.Inform(this, extracted.Failure);
        return false;
    }
    box->setPixmap(
        extracted.Picture->scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box->show();
    return true;
}

void CityInfoWindow::PrintHistory() {
    // City 0 means nothing has been shown yet, so there is no history to publish.
    if (info_.City == 0) return;
    reports_.PublishReport(chronivo::PrintHistory(world_, info_.City, world_.Now()), this);
}

void CityInfoWindow::Hide() {
    ReportOpen(false);
    hide();
}

void CityInfoWindow::reject() {
    Hide();
}

bool CityInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a button release on the label counts, and the event is consumed here.
    if (watched == lblHistoricInfo_ && event->type() == QEvent::MouseButtonRelease) {
        errors_.Run("PrintHistory", [this] { PrintHistory(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CityInfoWindow::Closing() {
    Hide();
}

}  // namespace chronivo
