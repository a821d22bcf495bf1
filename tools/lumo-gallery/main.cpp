// lumo-gallery: shows the component library's controls. With --grab DIR it renders every page
// into PNG files in DIR and exits; --dark shows them under a dark Fusion palette.
#include "GalleryWindow.h"

#include <QApplication>
#include <QPalette>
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
        QPalette P;
        P.setColor(QPalette::Window, QColor(45, 45, 45));
        P.setColor(QPalette::WindowText, QColor(230, 230, 230));
        P.setColor(QPalette::Base, QColor(30, 30, 30));
        P.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
        P.setColor(QPalette::Text, QColor(230, 230, 230));
        P.setColor(QPalette::Button, QColor(60, 60, 60));
        P.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        P.setColor(QPalette::Highlight, QColor(42, 130, 218));
        P.setColor(QPalette::HighlightedText, Qt::white);
        P.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
        P.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
        P.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
        P.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        P.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
        App.setPalette(P);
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
