#include "shell/clock_time_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace chronivo {
namespace {

// Pieces end where digits, blanks and other characters meet.
int Kind(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return 0;
    return c == QLatin1Char(' ') ? 1 : 2;
}

// Whether a text holds right-to-left writing, whose order on screen the bidirectional algorithm
// decides over the whole line, so that it cannot be drawn piece after piece.
bool HasRightToLeft(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

bool ClockTimeLabel::DrawnWhole() const {
    // A label aligns its line by the direction of the text, not of the window, so a line
    // without right-to-left writing starts at the left in every window.
    return HasRightToLeft(text());
}

const ClockTimeLabel::ShapedPiece& ClockTimeLabel::Shaped(const QString& piece) {
    if (!shaped_) {
        // The rows share their pieces where they share a font. Caches live as long as the
        // program, one per font the time labels were given.
        static std::map<QString, QHash<QString, ShapedPiece>> byFont;
        shaped_ = &byFont[font().key()];
    }
    if (const auto kept = shaped_->constFind(piece); kept != shaped_->constEnd()) return *kept;
    // A clock's pieces come round again (the seconds every minute); texts that do not start
    // afresh now and then rather than pile up.
    if (shaped_->size() >= kMaxShapedPieces) shaped_->clear();
    ShapedPiece shaped{QStaticText(piece), QFontMetricsF(font()).horizontalAdvance(piece)};
    shaped.Text.setTextFormat(Qt::PlainText);
    shaped.Text.prepare(QTransform(), font());
    return *shaped_->insert(piece, std::move(shaped));
}

void ClockTimeLabel::LayOut(const QString& text) {
    std::vector<Piece> pieces;
    pieces.reserve(std::max<std::size_t>(pieces_.size(), 16));
    qreal left = contentsRect().left();
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start + 1;
        while (end < text.size() && Kind(text[end]) == Kind(text[start])) ++end;
        Piece piece{text.mid(start, end - start), left, 0};
        piece.Width = Shaped(piece.Text).Advance;
        left += piece.Width;
        pieces.push_back(std::move(piece));
        start = end;
    }
    pieces_ = std::move(pieces);
    laidOutText_ = text;
}

void ClockTimeLabel::ShowTime(const QString& text) {
    if (text == this->text()) return;
    const bool shownBefore = laidOutText_ == this->text() && !pieces_.empty();
    std::vector<Piece> before;
    if (shownBefore) before.swap(pieces_);
    // The label's own setText would mark the whole label for repainting; only the pieces that
    // changed or moved are marked below.
    const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    if (DrawnWhole()) {
        // A line laid out right to left is drawn as a label draws it, whole.
        pieces_.clear();
        before.clear();
        laidOutText_.clear();
        update();
        return;
    }
    LayOut(text);
    if (updatesWereOff) return;
    if (!shownBefore) {
        update();
        return;
    }
    QRect damage;
    for (std::size_t k = 0; k < std::max(before.size(), pieces_.size()); ++k) {
        const Piece* old = k < before.size() ? &before[k] : nullptr;
        const Piece* now = k < pieces_.size() ? &pieces_[k] : nullptr;
        if (old && now && old->Text == now->Text && old->Left == now->Left) continue;
        if (old) damage |= PieceRect(*old);
        if (now) damage |= PieceRect(*now);
    }
    if (!damage.isEmpty()) update(damage & rect());
}

QRect ClockTimeLabel::PieceRect(const Piece& piece) const {
    const int left = static_cast<int>(std::floor(piece.Left)) - 1;
    const int right = static_cast<int>(std::ceil(piece.Left + piece.Width)) + 1;
    return {left, 0, right - left, height()};
}

int ClockTimeLabel::Baseline() const {
    // As a label draws one line: centred in height, from the top of the font's line.
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    return area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
}

void ClockTimeLabel::paintEvent(QPaintEvent* event) {
    if (DrawnWhole()) {
        QLabel::paintEvent(event);
        return;
    }
    // A text set as on any label is laid out here.
    if (laidOutText_ != text() || pieces_.empty()) {
        pieces_.clear();
        LayOut(text());
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    // A prepared text is drawn with its top at the line's top, the baseline an ascent below.
    const qreal top = Baseline() - QFontMetricsF(font()).ascent();
    for (const Piece& piece : pieces_)
        if (event->region().intersects(PieceRect(piece)))
            painter.drawStaticText(QPointF(piece.Left, top), Shaped(piece.Text).Text);
}

void ClockTimeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Another font gives every piece another width.
    if (event->type() == QEvent::FontChange) {
        shaped_ = nullptr;
        pieces_.clear();
        laidOutText_.clear();
        update();
    }
}

}  // namespace chronivo
