// lumo-gallery: shows the component library's controls. With --grab DIR it renders every page
// into PNG files in DIR and exits; --dark shows them under a dark Fusion palette.
#include "GalleryWindow.h"
#include "LumoDarkPalette.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QString GrabFolder;
    bool Dark = false;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--grab") == 0 && I + 1 < argc) {
            GrabFolder = QString::fromLocal8Bit(argv[++I]);
        } else if (std::strcmp(argv[I], "--dark") == 0) {
            Dark = true;
        } else {
            std::fprintf(stderr, "usage: lumo-gallery [--grab DIR] [--dark]\n");
            return 2;
        }
    }
    // Grabbing needs no screen.
    if (!GrabFolder.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    if (Dark) {
        // A dark desktop palette, to check that every text stays readable on it.
        App.setStyle(QStyleFactory::create("Fusion"));
        App.setPalette(lumo::DarkDesktopPalette());
    }

    TGalleryWindow Window;
    Window.resize(760, 430);
    Window.show();
    if (!GrabFolder.isEmpty()) {
        const bool Ok = Window.GrabPages(GrabFolder);
        if (!Ok)
            std::fprintf(stderr, "lumo-gallery: cannot write into %s\n", qPrintable(GrabFolder));
        return Ok ? 0 : 1;
    }
    QTimer::singleShot(0, &Window, [&Window] { Window.ApplyForcedStates(); });
    return App.exec();
}
