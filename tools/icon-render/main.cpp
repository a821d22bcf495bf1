// Renders an SVG drawing to a square PNG of the given size, for the icon theme's fixed sizes:
//   vekcalc-icon-render <drawing.svg> <pixels> <out.png>
// Run by the build, so every size comes from the drawing itself.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The build may run where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    bool SizeOk = false;
    const int Size = Args.size() == 4 ? Args[2].toInt(&SizeOk) : 0;
    if (!SizeOk || Size < 1 || Size > 4096) {
        std::fprintf(stderr,
                     "usage: vekcalc-icon-render <drawing.svg> <pixels 1-4096> <out.png>\n");
        return 2;
    }
    QSvgRenderer Drawing(Args[1]);
    if (!Drawing.isValid()) {
        std::fprintf(stderr, "vekcalc-icon-render: cannot read %s\n", qPrintable(Args[1]));
        return 1;
    }
    QImage Icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Icon.fill(Qt::transparent);
    QPainter Painter(&Icon);
    Drawing.render(&Painter, QRectF(0, 0, Size, Size));
    Painter.end();
    if (!Icon.save(Args[3], "PNG")) {
        std::fprintf(stderr, "vekcalc-icon-render: cannot write %s\n", qPrintable(Args[3]));
        return 1;
    }
    return 0;
}
