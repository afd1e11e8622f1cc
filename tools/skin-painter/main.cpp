// Paints the skin folder: every picture of SkinPictureTable.h, in the
// module's look, into the folder given on the command line.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

#include "GifWriter.h"
#include "SkinPictureTable.h"

namespace {

const QColor White(255, 255, 255);
const QColor Body(102, 102, 102);
const QColor Accent(0x2f, 0x78, 0xfa);
const QColor AccentLight(0xe5, 0xf3, 0xff);
const QColor Line(229, 229, 229);
const QColor Muted(152, 166, 186);
const QColor Failure(0xe8, 0x5a, 0x4f);

// Frames in one full turn of the spinner. Each turns it by 360 / 12 = 30 degrees, and a frame 12
// would look like frame 0, so the loop closes without a jump.
const int GifFrames = 12;

QFont CaptionFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Callers derive the size from the picture's height, so small pictures could ask for
    // unreadable text or even 0, which Qt does not accept as a pixel size.
    font.setPixelSize(qMax(6, pixelSize));
    font.setBold(bold);
    return font;
}

// Shrinks the rectangle on all four sides. An inset of 0.5 puts a line one pixel wide on the pixel
// centres, which keeps it sharp and inside the picture.
QRectF Inset(const QRectF& rect, qreal by)
{
    return rect.adjusted(by, by, -by, -by);
}

// Leaves its pen and font set on the painter, or changes nothing if the text is empty. Code that
// draws after it must set its own pen.
void DrawCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour, int pixelSize,
                 bool bold = false)
{
    if (text.isEmpty())
        return;
    p.setPen(colour);
    p.setFont(CaptionFont(pixelSize, bold));
    p.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void DrawButton(QPainter& p, const QRectF& r, int variant, const QString& caption)
{
    // 0 normal, 1 hover, 2 disabled, 3 pressed
    const QColor border = variant == 2 ? Line : Accent;
    // A variant other than 1, 2 or 3 gets the normal white fill.
    const QColor fill = variant == 1 ? AccentLight : variant == 2 ? QColor(245, 245, 245)
                        : variant == 3 ? QColor(0xd4, 0xe6, 0xff) : White;
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(Inset(r, 0.5), 3, 3);
    // The text takes 55 percent of the height: a button 24 pixels high gets 13 pixel letters.
    DrawCaption(p, r, caption, variant == 2 ? Muted : Accent, int(r.height() * 0.55));
}

// Draws check boxes and radio buttons, which differ only in their outline; the marks inside are
// the same.
void DrawCheck(QPainter& p, const QRectF& r, int variant, bool round)
{
    // The variant packs two values: 10 or more means disabled, and the last digit is the state, 0
    // empty, 1 a dash, 2 a tick. So 12 is a disabled box with a tick.
    const bool disabled = variant >= 10;
    const int state = variant % 10;
    // The box takes two thirds of the shorter side and is centred, so it stays square in a picture
    // that is not.
    const qreal side = qMin(r.width(), r.height()) * 0.66;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const QColor tone = disabled ? QColor(200, 200, 200) : Accent;
    p.setPen(QPen(state == 0 ? (disabled ? Line : QColor(180, 180, 180)) : tone, 1));
    p.setBrush(state == 0 ? (disabled ? QColor(245, 245, 245) : White) : tone);
    if (round)
        p.drawEllipse(Inset(box, 0.5));
    else
        p.drawRoundedRect(Inset(box, 0.5), 2, 2);
    // The mark is white on the filled box. Its width grows with the box but never falls below 1.5
    // pixels, so it stays visible in small pictures.
    p.setPen(QPen(White, qMax(1.5, side / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (state == 1) {
        p.drawLine(QPointF(box.left() + side * 0.28, box.center().y()), QPointF(box.right() - side * 0.28, box.center().y()));
    } else if (state == 2) {
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.24, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.43, box.top() + side * 0.70);
        tick.lineTo(box.left() + side * 0.77, box.top() + side * 0.32);
        p.drawPath(tick);
    }
}

void DrawBadge(QPainter& p, const QRectF& r, int variant, const QString& caption)
{
    // 0 grey outline (no data yet), 1 accent, 3 gold packet icon
    const QRectF box = Inset(r, 1);
    // The packet icon takes no caption and returns before the shared badge drawing.
    if (variant == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf5, 0xa6, 0x23));
        p.drawRoundedRect(box, 2, 2);
        p.setBrush(QColor(0xfa, 0xd6, 0x5c));
        p.drawEllipse(QRectF(box.center().x() - 3, box.center().y() - 3, 6, 6));
        return;
    }
    const qreal radius = qMin(box.width(), box.height()) / 4;
    p.setPen(variant == 0 ? QPen(QColor(180, 180, 180), 1) : Qt::NoPen);
    p.setBrush(variant == 0 ? White : Accent);
    p.drawRoundedRect(Inset(box, 0.5), radius, radius);
    DrawCaption(p, box, caption, variant == 0 ? Body : White, int(box.height() * 0.45), true);
}

void DrawPhone(QPainter& p, const QRectF& r, const QString& caption)
{
    const qreal h = r.height() * 0.8;
    // The phone is normally half as wide as it is high, but no wider than 80 percent of the
    // picture. At 100 by 200 it is 80 by 160; at 60 by 200 the width drops to 48 and the height
    // stays 160.
    const qreal w = qMin(r.width() * 0.8, h * 0.5);
    const QRectF phone(r.center().x() - w / 2, r.top() + r.height() * 0.06, w, h);
    p.setPen(QPen(Body, 2));
    p.setBrush(White);
    p.drawRoundedRect(phone, w * 0.14, w * 0.14);
    p.setPen(QPen(Line, 1));
    p.setBrush(QColor(245, 248, 255));
    // The screen leaves more room below than above, so that the round button fits at 7 percent of
    // the phone's height from its bottom edge.
    p.drawRect(phone.adjusted(w * 0.08, h * 0.1, -w * 0.08, -h * 0.14));
    p.setPen(QPen(Body, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(phone.center().x(), phone.bottom() - h * 0.07), w * 0.05, w * 0.05);
    // The caption gets the strip left under the phone. In a picture 200 pixels high that is from
    // 172 down to 200, with 10 pixel text.
    DrawCaption(p, QRectF(r.left(), phone.bottom(), r.width(), r.bottom() - phone.bottom()), caption, Accent,
                int(r.height() * 0.05));
}

void DrawCloud(QPainter& p, const QRectF& r, const QColor& colour)
{
    // The shapes below are all measured in this unit. Together they span 3.4 units across and 2.15
    // down, so dividing by 4 and 2.6 leaves a margin on every side.
    const qreal u = qMin(r.width() / 4, r.height() / 2.6);
    const QPointF c = r.center();
    QPainterPath cloud;
    // The ellipses and the rectangle overlap. Qt's default odd-even rule would leave holes where
    // two of them meet; the winding rule fills the union.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(c.x() - u * 0.9, c.y() + u * 0.2), u * 0.8, u * 0.7);
    cloud.addEllipse(QPointF(c.x(), c.y() - u * 0.25), u, u);
    cloud.addEllipse(QPointF(c.x() + u * 0.95, c.y() + u * 0.2), u * 0.75, u * 0.65);
    // Fills the gaps between the ellipses and gives the cloud its flat base.
    cloud.addRect(QRectF(c.x() - u * 0.9, c.y() + u * 0.2, u * 1.85, u * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(cloud.simplified());
}

void DrawArc(QPainter& p, const QRectF& r, int frame, const QColor& colour)
{
    const qreal side = qMin(r.width(), r.height());
    const qreal pen = qMax(1.5, side / 10);
    // The ring is moved in by a whole pen width, so that half the stroke, which lies outside the
    // ring, still fits into the rectangle.
    const QRectF ring(r.center().x() - side / 2 + pen, r.center().y() - side / 2 + pen, side - 2 * pen, side - 2 * pen);
    p.setBrush(Qt::NoBrush);
    // The grey track is drawn first, as it runs all the way round and would cover the coloured
    // arc.
    p.setPen(QPen(Line, pen));
    p.drawEllipse(ring);
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree and grow counter-clockwise, so the minus sign makes the
    // arc turn clockwise. Frame 3 starts at -1440, which is -90 degrees; the arc is always 100
    // degrees long.
    p.drawArc(ring, -frame * 16 * 360 / GifFrames, 16 * 100);
}

void DrawBubble(QPainter& p, const QRectF& r, int variant, const QString& caption)
{
    // 0 own (light accent), 1 received (white, grey line), 4 grey tip
    if (variant == 4) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd5, 0xd5, 0xd5));
        p.drawRoundedRect(r, 4, 4);
        return;
    }
    // Even variants are own bubbles, odd ones received. The grey tip must be handled before this,
    // since 4 is even and would pass for an own bubble.
    const bool own = variant % 2 == 0;
    const QColor fill = own ? AccentLight : White;
    p.setPen(QPen(Line, 1));
    p.setBrush(fill);
    p.drawRoundedRect(Inset(r, 0.5), 4, 4);
    // The text is a quarter of the height up to a limit of 14 pixels: 10 for a bubble 40 high, 14
    // from 56 upwards.
    DrawCaption(p, r, caption, Body, int(qMin(r.height() * 0.25, 14.0)));
}

// A red packet or transfer card: the wish and its second line are white on
// the coloured upper part, the caption grey on the white strip below. Both
// blues are dark enough for white text at 4.5:1; the icon fills the room the
// card keeps free left of the wish.
// 0 own red packet, 1 received red packet, 2 own transfer, 3 received
// transfer, 4 own accepted transfer, 5 received accepted transfer.
void DrawCard(QPainter& p, const QRectF& r, int variant)
{
    // The variant packs both values: the remainder gives the direction and the half the kind. So 5
    // is a received card of kind 2, an accepted transfer.
    const bool own = variant % 2 == 0;
    const int kind = variant / 2; // 0 packet, 1 transfer, 2 accepted transfer
    const QColor fill = own ? QColor(0x1f, 0x6a, 0xe8) : QColor(0x3b, 0x6f, 0xd1);
    // The caption's label starts 55 pixels down the card.
    const qreal strip = 54;
    QPainterPath card;
    card.addRoundedRect(Inset(r, 0.5), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawPath(card);
    // The clip keeps the strip's square corners inside the card's rounded ones. It has to be
    // undone before the outline, whose outer half lies beyond the path and would be cut off.
    p.save();
    p.setClipPath(card);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), strip), fill);
    p.restore();
    // The outline comes last because the strip would cover its upper part.
    p.setPen(QPen(fill, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);

    // These are fixed coordinates from the painter's origin, not from r, so the card has to start
    // at 0, 0, as it does when Paint() calls this.
    const QRectF icon(13, 12, 28, 32);
    if (kind == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0x55, 0x42));
        p.drawRoundedRect(icon.adjusted(2, 0, -2, 0), 3, 3);
        p.setBrush(QColor(0xd8, 0x3f, 0x2e));
        // A half turn starting at 180 degrees is the lower half of the ellipse. Its box runs from
        // 2 to 24, so the flap hangs from 13 down to 24, and the round seal is drawn over its tip.
        p.drawPie(QRectF(icon.left() + 2, icon.top() - 10, icon.width() - 4, 22), 180 * 16, 180 * 16);
        p.setBrush(QColor(0xfa, 0xd6, 0x5c));
        p.drawEllipse(QPointF(icon.center().x(), icon.top() + 13), 4.5, 4.5);
        return;
    }
    // Both kinds of transfer share this ring; they differ in the mark inside, a tick or two
    // arrows.
    const QRectF ring(icon.left(), icon.top() + 2, 28, 28);
    p.setPen(QPen(White, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Inset(ring, 1));
    p.setPen(QPen(White, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = ring.center();
    if (kind == 2) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-6.5, 0.5));
        tick.lineTo(c + QPointF(-2, 5));
        tick.lineTo(c + QPointF(7, -4.5));
        p.drawPath(tick);
        return;
    }
    // Two arrows, one each way.
    p.drawLine(c + QPointF(-7, -3), c + QPointF(7, -3));
    p.drawLine(c + QPointF(7, -3), c + QPointF(3, -7));
    p.drawLine(c + QPointF(7, 3), c + QPointF(-7, 3));
    p.drawLine(c + QPointF(-7, 3), c + QPointF(-3, 7));
}

// Draws one picture over the background that Frame() has filled. What the variant means depends on
// the look, and the frame number matters only to the looks that draw an arc. Pen and brush carry
// over from one step to the next, so each case sets both before it relies on them.
void Paint(QPainter& p, const SkinPicture& picture, int frame)
{
    const QRectF r(0, 0, picture.width, picture.height);
    const QString caption = QString::fromUtf8(picture.caption);
    const int v = picture.variant;
    const qreal side = qMin(r.width(), r.height());
    p.setRenderHint(QPainter::Antialiasing);

    switch (picture.look) {
    case SkinLook::TitleBar:
        p.fillRect(r, Accent);
        break;
    case SkinLook::Close: {
        // Variant 1 puts a faint disc behind the cross, white at an opacity of 60 out of 255, so
        // the background still shows through.
        if (v == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 60));
            p.drawEllipse(Inset(r, 3));
        }
        p.setPen(QPen(White, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Insetting by 34 percent of the shorter side leaves the middle third or so, whose two
        // diagonals form the cross.
        const QRectF x = Inset(r, side * 0.34);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
        break;
    }
    case SkinLook::Button:
        DrawButton(p, r, v, caption);
        break;
    case SkinLook::Back: {
        p.setPen(QPen(Line, 1));
        p.setBrush(White);
        p.drawEllipse(Inset(r, 1.5));
        p.setPen(QPen(Body, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath chevron;
        chevron.moveTo(r.center().x() + side * 0.08, r.center().y() - side * 0.18);
        chevron.lineTo(r.center().x() - side * 0.10, r.center().y());
        chevron.lineTo(r.center().x() + side * 0.08, r.center().y() + side * 0.18);
        p.setBrush(Qt::NoBrush);
        p.drawPath(chevron);
        break;
    }
    case SkinLook::Check:
        DrawCheck(p, r, v, false);
        break;
    case SkinLook::Radio:
        DrawCheck(p, r, v, true);
        break;
    case SkinLook::Arrow: {
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(r.width() - 1, 1);
        arrow.lineTo(r.width() / 2, r.height() - 1);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Body);
        p.drawPath(arrow);
        break;
    }
    case SkinLook::Badge:
        DrawBadge(p, r, v, caption);
        break;
    case SkinLook::Spinner:
        // The tint has to go down before the arc, as it covers the whole picture.
        if (v == 1)
            p.fillRect(r, AccentLight);
        DrawArc(p, Inset(r, side * 0.05), frame, Accent);
        break;
    case SkinLook::Placeholder: {
        p.fillRect(r, QColor(247, 247, 247));
        p.setPen(QPen(Line, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Inset(r, 0.5));
        // A small landscape: sun and hill.
        const qreal u = side * 0.22;
        // With a caption the landscape moves up to 35 percent of the height, because the text
        // takes the band from 60 to 95 percent. Without one it is centred.
        const QPointF c(r.center().x(), caption.isEmpty() ? r.center().y() : r.height() * 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(Line.darker(115));
        QPainterPath hill;
        hill.moveTo(c.x() - u * 1.4, c.y() + u * 0.8);
        hill.lineTo(c.x() - u * 0.3, c.y() - u * 0.4);
        hill.lineTo(c.x() + u * 0.5, c.y() + u * 0.3);
        hill.lineTo(c.x() + u * 0.9, c.y() - u * 0.1);
        hill.lineTo(c.x() + u * 1.4, c.y() + u * 0.8);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(Accent);
        p.drawEllipse(QPointF(c.x() + u * 0.9, c.y() - u * 0.7), u * 0.25, u * 0.25);
        DrawCaption(p, QRectF(0, r.height() * 0.6, r.width(), r.height() * 0.35), caption, Body,
                    int(qMin(r.height() * 0.08, 24.0)));
        break;
    }
    case SkinLook::Tile: {
        const bool hover = v == 1;
        const QRectF phone(r.width() * 0.5 - side * 0.22, r.height() * 0.08, side * 0.44, side * 0.84);
        p.setPen(QPen(hover ? Accent : Body, 2));
        p.setBrush(White);
        p.drawRoundedRect(phone, side * 0.06, side * 0.06);
        // The badge is centred on the phone and drawn after it, so that it lies on top.
        const QRectF badge(phone.center().x() - side * 0.16, phone.center().y() - side * 0.16, side * 0.32, side * 0.32);
        p.setPen(Qt::NoPen);
        p.setBrush(hover ? Accent : QColor(180, 180, 180));
        p.drawEllipse(badge);
        DrawCaption(p, badge, caption, White, int(side * 0.1), true);
        break;
    }
    case SkinLook::Help:
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(Inset(r, 0.5));
        DrawCaption(p, r, QStringLiteral("?"), White, int(side * 0.75), true);
        break;
    case SkinLook::Phone:
        DrawPhone(p, r, caption);
        break;
    case SkinLook::PhoneSpinner: {
        p.fillRect(r, White);
        DrawPhone(p, r, caption);
        const qreal s = qMin(r.width(), r.height()) * 0.3;
        // The arc is centred at 44 percent of the height, about the middle of the phone's screen,
        // which runs from 14 to nearly 75 percent. It has to follow DrawPhone(), which would paint
        // over it.
        DrawArc(p, QRectF(r.center().x() - s / 2, r.height() * 0.44 - s / 2, s, s), frame, Accent);
        break;
    }
    case SkinLook::Stop: {
        p.setPen(QPen(v == 1 ? Accent : Line, 1.5));
        p.setBrush(White);
        p.drawEllipse(Inset(r, 1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(v == 1 ? Accent : Body);
        // The inset leaves a centre square of 28 percent of the side.
        p.drawRect(Inset(r, side * 0.36));
        break;
    }
    case SkinLook::Mark: {
        // Variant 0 is the tick in the accent colour; any other value gives the cross in the
        // failure colour.
        const QColor tone = v == 0 ? Accent : Failure;
        p.setPen(Qt::NoPen);
        p.setBrush(tone);
        p.drawEllipse(Inset(r, side * 0.05));
        p.setPen(QPen(White, side * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        if (v == 0) {
            QPainterPath tick;
            // The points are measured from the top left corner by the shorter side, so the mark is
            // centred on its disc only in a square picture.
            tick.moveTo(side * 0.28, side * 0.52);
            tick.lineTo(side * 0.44, side * 0.68);
            tick.lineTo(side * 0.73, side * 0.36);
            p.drawPath(tick);
        } else {
            p.drawLine(QPointF(side * 0.34, side * 0.34), QPointF(side * 0.66, side * 0.66));
            p.drawLine(QPointF(side * 0.66, side * 0.34), QPointF(side * 0.34, side * 0.66));
        }
        break;
    }
    case SkinLook::Cloud:
        DrawCloud(p, r, Accent);
        break;
    case SkinLook::CloudSpinner: {
        p.fillRect(r, White);
        // The cloud is limited to the upper half to make room for the arc. At 100 by 100 the arc
        // is 30 wide and runs from 53 to 83.
        DrawCloud(p, QRectF(0, 0, r.width(), r.height() * 0.5), Accent);
        const qreal s = side * 0.3;
        DrawArc(p, QRectF(r.center().x() - s / 2, r.height() * 0.68 - s / 2, s, s), frame, Accent);
        break;
    }
    case SkinLook::Eye: {
        const QRectF eye(r.width() * 0.15, r.height() * 0.3, r.width() * 0.7, r.height() * 0.4);
        p.setPen(QPen(Body, 1.5));
        p.setBrush(White);
        p.drawEllipse(eye);
        p.setBrush(Body);
        p.drawEllipse(eye.center(), eye.height() * 0.22, eye.height() * 0.22);
        // Variant 1 strikes the eye out. The line still uses the pen of the outline, since only
        // the brush has changed since then.
        if (v == 1)
            p.drawLine(QPointF(r.width() * 0.2, r.height() * 0.8), QPointF(r.width() * 0.8, r.height() * 0.2));
        break;
    }
    case SkinLook::Login: {
        const QColor tone = v == 2 ? Line : v == 1 ? Accent.darker(115) : Accent;
        p.setPen(Qt::NoPen);
        p.setBrush(tone);
        p.drawEllipse(Inset(r, 1));
        p.setPen(QPen(White, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(side * 0.3, side * 0.5), QPointF(side * 0.68, side * 0.5));
        p.drawLine(QPointF(side * 0.54, side * 0.36), QPointF(side * 0.68, side * 0.5));
        p.drawLine(QPointF(side * 0.54, side * 0.64), QPointF(side * 0.68, side * 0.5));
        break;
    }
    case SkinLook::Avatar: {
        p.setPen(Qt::NoPen);
        p.setBrush(Line);
        p.drawEllipse(r);
        p.setBrush(White);
        p.drawEllipse(QPointF(side * 0.5, side * 0.4), side * 0.17, side * 0.17);
        // A chord from 0 to 180 degrees is the upper half of the ellipse: round shoulders on a
        // flat base at 87 percent of the side.
        p.drawChord(QRectF(side * 0.22, side * 0.62, side * 0.56, side * 0.5), 0, 180 * 16);
        break;
    }
    case SkinLook::Search: {
        p.setPen(QPen(Line, 1));
        p.setBrush(White);
        // A radius just under half the height makes the ends round. The glass is placed and sized
        // by the height as well, so it stays at the left end however wide the field is.
        p.drawRoundedRect(Inset(r, 0.5), r.height() / 2 - 1, r.height() / 2 - 1);
        p.setPen(QPen(QColor(180, 180, 180), 1.5));
        p.setBrush(Qt::NoBrush);
        const qreal u = r.height() * 0.22;
        const QPointF c(r.height() * 0.5, r.height() * 0.45);
        p.drawEllipse(c, u, u);
        p.drawLine(c + QPointF(u * 0.7, u * 0.7), c + QPointF(u * 1.5, u * 1.5));
        break;
    }
    case SkinLook::Tail: {
        QPainterPath tail;
        // Every variant but 1 counts as own: the base stands on the left edge and the tip points
        // right. Variant 1 is mirrored.
        const bool own = v != 1;
        tail.moveTo(own ? 0 : r.width(), r.height() * 0.2);
        tail.lineTo(own ? r.width() : 0, r.height() * 0.5);
        tail.lineTo(own ? 0 : r.width(), r.height() * 0.8);
        tail.closeSubpath();
        p.setPen(Qt::NoPen);
        // The colour of the bubble the tail belongs to: 0 WeChat own, 1 received, 2 WhatsApp own.
        p.setBrush(v == 0 ? QColor(0xa0, 0xe7, 0x5a) : v == 2 ? QColor(0xdb, 0xf7, 0xc7) : QColor(0xe6, 0xe6, 0xe6));
        p.drawPath(tail);
        break;
    }
    case SkinLook::Bubble:
        DrawBubble(p, r, v, caption);
        break;
    case SkinLook::Card:
        DrawCard(p, r, v);
        break;
    }
}

// Renders one picture in memory. JPEG has no transparency and the GIF writer drops it, so callers
// ask for an opaque white ground for those two.
QImage Frame(const SkinPicture& picture, int frame, bool opaque)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be filled even when the ground is
    // transparent.
    image.fill(opaque ? White : QColor(Qt::transparent));
    QPainter painter(&image);
    Paint(painter, picture, frame);
    // Ends the painting before the image is handed back, so no painter is still active on it.
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen while QGuiApplication is being built, so this has to come first. It
    // lets the tool run without a display; a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skin-painter OUTPUT_FOLDER\n");
        // Wrong usage exits with 2, pictures that could not be written with 1.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const SkinPicture& picture : SkinPictureTable) {
        const QString name = QString::fromUtf8(picture.name);
        const QString path = out.filePath(name);
        // Done for each picture because a name may contain subfolders. An existing folder counts
        // as success.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            std::fprintf(stderr, "skin-painter: cannot create the folder of %s\n", qPrintable(path));
            // A failure is counted and the loop goes on, so one run reports every picture that
            // could not be written.
            ++failures;
            continue;
        }
        bool ok = false;
        QString error;
        if (name.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
            QVector<QImage> frames;
            for (int i = 0; i < GifFrames; ++i)
                frames.append(Frame(picture, i, true));
            // Each frame lasts 8 hundredths of a second, so the 12 frames make one turn in 0.96
            // seconds.
            ok = WriteAnimatedGif(path, frames, 8, &error);
        } else {
            const bool jpeg = name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
            // Still pictures use frame 0, and save() picks the format from the file's suffix. It
            // gives no reason on failure, so the message then ends after the path.
            ok = Frame(picture, 0, jpeg).save(path);
        }
        if (!ok) {
            std::fprintf(stderr, "skin-painter: cannot write %s %s\n", qPrintable(path), qPrintable(error));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
