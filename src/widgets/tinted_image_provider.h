#pragma once

#include <QQuickImageProvider>

namespace quillmar {

// Serves SVG resources painted in one colour: every pixel the drawing covers takes the colour,
// keeping only the drawing's coverage (source-in).
//
// URL form: image://tinted/<RRGGBB or AARRGGBB>/<path under qrc:/>, for example
// image://tinted/0A4D68/icons/filled/undo.svg. The requested size (Image.sourceSize) is the
// rendered size; with only one side given, the other follows the drawing's aspect ratio; with
// none, the drawing's own size is used.
class TintedImageProvider : public QQuickImageProvider
{
public:
    TintedImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace quillmar
