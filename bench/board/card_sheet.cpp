// Renders every card face into one PNG per card width, for looking at the faces by eye:
//   quillmar_card_sheet <out-dir> [width ...]     (default widths 85 and 40)
// Rows are the four suits, columns the ranks from ace to king, on the table's pale background.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "card_face.h"

using quillmar::CardFace;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out-dir> [width ...]\n", argv[0]);
        return 2;
    }
    for (const char *file : {":/fonts/Poppins_400Regular.ttf", ":/fonts/Poppins_700Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));

    QList<qreal> widths;
    for (int i = 2; i < argc; ++i)
        widths.append(QString::fromLocal8Bit(argv[i]).toDouble());
    if (widths.isEmpty())
        widths = {85, 40};

    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const qreal w : widths) {
        const qreal h = w / CardFace::widthToHeight;
        const qreal gap = 12;
        const int scale = 2; // drawn as on a high-density screen, to see the details
        QImage sheet(QSize(int((13 * (w + gap) + gap) * scale), int((4 * (h + gap) + gap) * scale)),
            QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0xF0, 0xF9, 0xFF));
        QPainter painter(&sheet);
        painter.scale(scale, scale);
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 0; rank < 13; ++rank) {
                painter.save();
                painter.translate(gap + rank * (w + gap), gap + suit * (h + gap));
                CardFace::paintCard(&painter, suit, rank, w,
                    CardFace::facePicture(QStringLiteral(":/assets/images"), suit, rank));
                painter.restore();
            }
        }
        painter.end();
        const QString path = out.filePath(QStringLiteral("cards-%1.png").arg(w));
        if (!sheet.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
