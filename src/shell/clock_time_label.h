#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <QString>
#include <vector>

namespace chronivo {

// A row's time: a label whose text changes every second, mostly in its last digits. Set through
// ShowTime, it redraws only the part of the text that changed, from pieces laid out once (the
// seconds come round every minute), so a tick costs a few glyphs instead of the whole line. text()
// holds the whole text as on any label; it is drawn on one line, left aligned and centred in
// height, as a label draws it in a window of either direction. A line with right-to-left writing
// is drawn whole.
class ClockTimeLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClockTimeLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // Sets the text and marks for repainting only what differs from the text shown before.
    void ShowTime(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text cut where digits, blanks and other characters meet: a tick changes whole pieces
    // (the seconds, then the minutes...), and the pieces beside a changed one, which are drawn
    // again where their glyphs reach into it, stay small.
    struct Piece {
        QString Text;
        qreal Left = 0;
        qreal Width = 0;
    };
    // A piece laid out once and drawn as often as it shows, with its advance.
    struct ShapedPiece {
        QStaticText Text;
        qreal Advance = 0;
    };
    static constexpr qsizetype kMaxShapedPieces = 1024;
    const ShapedPiece& Shaped(const QString& piece);
    // Splits `text` into pieces and places them one after the other.
    void LayOut(const QString& text);
    // The rectangle a piece takes on the widget, widened by a pixel each side for glyphs that
    // reach past their advance.
    QRect PieceRect(const Piece& piece) const;
    int Baseline() const;
    // Whether the text is drawn as any label draws it: a line with right-to-left writing.
    bool DrawnWhole() const;

    std::vector<Piece> pieces_;
    // The text the pieces are of.
    QString laidOutText_;
    // The pieces met so far in the label's font; null until the first is needed.
    QHash<QString, ShapedPiece>* shaped_ = nullptr;
};

}  // namespace chronivo
