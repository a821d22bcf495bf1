// A flat-capable speed button that can fire its click repeatedly while it is held down, as the
// spin edit's up and down buttons do; and the flat push button of a dialog's toolbar.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <utility>

namespace lumo {

class TVekSpeedBtn : public QToolButton {
    Q_OBJECT

public:
    // Millisecond tick counter; it may wrap around.
    using TTickSource = std::uint32_t (*)();

    explicit TVekSpeedBtn(QWidget* Parent = nullptr);
    ~TVekSpeedBtn() override;

    // Repeat interval in milliseconds (default 400).
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t Value) { FInterval = Value; }
    // Fire the click repeatedly while the left button holds the button down (default off).
    bool Repeatable() const { return FRepeatable; }
    void SetRepeatable(bool Value) { FRepeatable = Value; }
    // True from a left press with Repeatable on until the release.
    bool Repeating() const { return FRepeating; }

    // The image drawn on the button; with no glyph the button shows its text().
    QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap& Value);
    // Flat buttons draw their bevel only while the pointer is over them (default off).
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool Value) { setAutoRaise(Value); }

    // Called on every click (release over the button, each repeat and Click()), after the
    // clicked() signal; connecting to clicked() works as well.
    using TNotifyEvent = std::function<void()>;
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

    // Raises the click (clicked() and OnClick) without touching the pressed state, as the
    // keyboard does when the spin edit's arrow keys stand in for the buttons.
    virtual void Click();

    // Tests drive the repeat timing with their own clock; nullptr restores the steady clock.
    static void SetTickSourceForTesting(TTickSource Source);
    static std::uint32_t CurrentTick();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void StartRepeat();
    void StopRepeat();
    void RepeatTick();
    void ScheduleTick();
    bool LostMouse() const;

    std::uint32_t FInterval = 400;
    bool FRepeatable = false;
    bool FRepeating = false;
    std::uint32_t FStart = 0;
    QTimer FRepeatTimer;
    QPixmap FGlyph;
    TNotifyEvent FOnClick;
};

// A flat push button for a dialog's toolbar. It is never the dialog's default, yet Enter presses
// it as Space does: a focused Cancel must not accept. It rings itself while it has the keyboard
// focus, in a shade of the highlight that reads on what is painted behind it (a flat button
// shows its toolbar), whatever the style would draw.
class TVekToolbarButton : public QPushButton {
    Q_OBJECT

public:
    explicit TVekToolbarButton(const QString& Caption, QWidget* Parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace lumo
