/*
 * Encodes a list of images as one endlessly looping GIF with giflib. The frames share a fixed
 * palette of 256 colours, and each pixel is mapped to its nearest entry through a cache that lasts
 * for the whole call. The parts must be written in order: screen description, loop extension, then
 * for each frame its timing, its image description and its lines. After the first failure the
 * remaining writes are skipped, but the file is still closed and the colour map freed.
 */
#include "GifWriter.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <gif_lib.h>

namespace {

// White, then ramps from white to the skin's few colours: our drawings only
// blend these, so 256 entries are plenty.
QVector<QRgb> SkinPalette()
{
    const QColor ends[] = {QColor(47, 120, 250), QColor(102, 102, 102), QColor(229, 229, 229), QColor(0, 0, 0)};
    QVector<QRgb> palette{qRgb(255, 255, 255)};
    for (const QColor& end : ends) {
        // Step 0 would be white again, so the ramps start at 1, and step 63 is the end colour
        // itself. That makes 1 + 4 * 63 = 253 entries.
        for (int step = 1; step <= 63; ++step) {
            const double t = step / 63.0;
            palette.append(qRgb(int(255 + (end.red() - 255) * t), int(255 + (end.green() - 255) * t),
                                int(255 + (end.blue() - 255) * t)));
        }
    }
    while (palette.size() < 256)
        palette.append(qRgb(255, 255, 255));
    return palette;
}

// On a tie the lowest index wins, so the white padding at the end of the palette is never chosen.
// The largest possible distance, 3 * 255 * 255, fits an int.
int Nearest(const QVector<QRgb>& palette, QRgb colour, QHash<QRgb, int>& cache)
{
    const auto hit = cache.constFind(colour);
    if (hit != cache.constEnd())
        return hit.value();
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    cache.insert(colour, best);
    return best;
}

} // namespace

bool WriteAnimatedGif(const QString& path, const QVector<QImage>& frames, int delayCentiseconds, QString* error)
{
    // Guards the calls to first() below. The error pointer must not be null, as it is written
    // without a check.
    if (frames.isEmpty()) {
        *error = QStringLiteral("no frames");
        return false;
    }
    const QVector<QRgb> palette = SkinPalette();
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i].Red = GifByteType(qRed(palette[i]));
        colours[i].Green = GifByteType(qGreen(palette[i]));
        colours[i].Blue = GifByteType(qBlue(palette[i]));
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);

    int code = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &code);
    if (!gif) {
        GifFreeMapObject(map);
        *error = QString::fromLatin1(GifErrorString(code));
        return false;
    }
    // The extensions below belong to GIF89, and the version is written along with the screen
    // description, so it has to be set first.
    EGifSetGifVersion(gif, true);
    const int width = frames.first().width();
    const int height = frames.first().height();
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;

    // Loop for ever.
    static const unsigned char loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
         && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK
         && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

    QHash<QRgb, int> cache;
    QVector<GifPixelType> line(width);
    for (const QImage& source : frames) {
        if (!ok)
            break;
        // RGB32 lets each line be read as QRgb values. Width and height come from the first frame,
        // so no later frame may be smaller.
        const QImage frame = source.convertToFormat(QImage::Format_RGB32);
        GraphicsControlBlock control;
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        // The timing must come directly before the image it applies to. The null colour map makes
        // the frame use the shared palette.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < height; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = GifPixelType(Nearest(palette, row[x] | 0xff000000u, cache));
            ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
        }
    }
    // Closing frees the GIF structure, so its error has to be read first.
    if (!ok)
        *error = QString::fromLatin1(GifErrorString(gif->Error));
    // The close stands first in the condition so that it runs after a failure too, without
    // replacing the earlier error.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        *error = QString::fromLatin1(GifErrorString(code));
        ok = false;
    }
    GifFreeMapObject(map);
    return ok;
}
