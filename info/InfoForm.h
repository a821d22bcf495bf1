// What the two information windows share: a fixed dialog with system menu and minimise box in
// bold Verdana 8 pt, centred on its owner, that sees every key before its controls do (key
// preview) so that Enter and Esc close it wherever the focus is.
#pragma once

#include "LumoLabel.h"

#include <QDialog>
#include <QTabWidget>

namespace vekcalc {

class TInfoForm : public QDialog {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* Owner);

    // Enter (13) or Esc (27) closes the window; other keys do nothing. True when it closed.
    bool FormKeyPress(QChar Key);

protected:
    // Sizes the client area and centres the window on its owner; called once the pages are
    // filled. Also starts the key preview on every control created so far.
    void FinishCreate(int ClientWidth, int ClientHeight);
    // The tab bar's height: pages begin below it.
    static int TabHeight(const QTabWidget& PC);
    // A page of PC captioned Caption, with Name as its object name.
    static QWidget* NewPage(QTabWidget* PC, const char* Name, const QString& Caption);
    // A label at Left,Top of Page; Title makes it the sunken bold 10 pt title of a page.
    static lumo::TLumoLabel* NewLabel(QWidget* Page, const QString& Caption, int Left, int Top,
                                      bool Title = false);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};

} // namespace vekcalc
