// The font combo on a fake font list: its sorted items, the SelectedFont rules in code (a face
// not installed among them), on a pick and while loading, rebuilding on filter changes, the sample
// box and styled text, and what a screen reader hears.
#include "LumoFontComboBox.h"
#include "LumoLabel.h"

#include "WidgetWindowTest.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace lumo;

namespace {

// Builds a reported face carrying only what the combo's filters read: the kind flags, the face
// name and the pitch bits. Every other field stays as a default-constructed TVekFontItem has it.
TVekFontItem Face(const char* Name, std::uint32_t FontType, std::uint8_t Pitch) {
    TVekFontItem Item;
    Item.FontType = FontType;
    Item.LogFont.FaceName = QString::fromUtf8(Name);
    Item.LogFont.PitchAndFamily = Pitch;
    return Item;
}

// Collects the item texts in list order, so one expectation checks both which faces are listed and
// how they are sorted.
QStringList ItemsOf(const QComboBox& Combo) {
    QStringList Names;
    for (int I = 0; I < Combo.count(); ++I)
        Names.append(Combo.itemText(I));
    return Names;
}

class FontComboBoxTest : public testsupport::WidgetWindowTest {
protected:
    // The fake source stands in for the desktop's fonts, so every machine sees the same lists. It
    // is installed before the combo is made, and the combo's list is already filled when the first
    // test reads it.
    void SetUp() override {
        // The screen reports its faces unsorted, one of them twice; the printer adds one face
        // and one the screen has in other letters.
        SetFontSourceForTesting([](TVekDevice Device) -> std::vector<TVekFontItem> {
            // The second Verdana and the lower-case courier test two things: repeats are dropped,
            // and sorting ignores letter case. The screen alone thus gives Arial, courier, Lucida
            // Console and Verdana.
            if (Device == TVekDevice::edScreen)
                return {Face("Verdana", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                        Face("courier", RASTER_FONTTYPE, FIXED_PITCH),
                        Face("Arial", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                        Face("Verdana", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                        Face("Lucida Console", TRUETYPE_FONTTYPE, FIXED_PITCH)};
            // Any device other than the screen gets this list. ARIAL differs from the screen's
            // Arial only in letter case, so with both devices it is left out. Printer Gothic is
            // then the one face the printer adds, five items in all.
            return {Face("ARIAL", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                    Face("Printer Gothic", DEVICE_FONTTYPE, FIXED_PITCH)};
        });
        Window->resize(300, 120);
        // Parented to the window, which deletes it when reset. Getting a parent is also what fills
        // the list, as the orphan test shows.
        Combo = new TVekFontComboBox(Window.get());
        Combo->move(10, 40);
    }
    // The window, and with it every combo, goes first. The source is cleared after that, so no
    // combo outlives the list it was filled from, and later tests see the desktop's fonts.
    void TearDown() override {
        Window.reset();
        SetFontSourceForTesting(nullptr);
    }

    TVekFontComboBox* Combo = nullptr;
};

TEST_F(FontComboBoxTest, ListsEveryFaceOnceInAlphabeticalOrder) {
    EXPECT_EQ(Combo->Style(), TVekComboStyle::csOwnerDrawFixed);
    EXPECT_EQ(Combo->width(), 150);
    EXPECT_EQ(Combo->ItemHeight(), 17);
    EXPECT_EQ(Combo->FontSample(), "AaBb");
    EXPECT_EQ(Combo->ShowBoxWidth(), 40);
    EXPECT_TRUE(Combo->ShowBoxBorder());
    EXPECT_FALSE(Combo->ShowStyledText());
    EXPECT_EQ(Combo->Devices(), AllDevices);
    EXPECT_EQ(Combo->FontTypes(), AllFontTypes);
    EXPECT_EQ(Combo->FontPitches(), AllFontPitches);
    // Nothing is selected until code or the user picks a face: the name is empty and the index is
    // -1.
    EXPECT_EQ(Combo->SelectedFont(), "");
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_EQ(ItemsOf(*Combo),
              (QStringList{"Arial", "courier", "Lucida Console", "Printer Gothic", "Verdana"}));
}

// A combo with no parent has nothing to list yet. Giving it the window as parent fills it with the
// same five faces.
TEST_F(FontComboBoxTest, AComboWithoutParentFillsWhenItGetsOne) {
    TVekFontComboBox Orphan;
    EXPECT_EQ(Orphan.count(), 0);
    Orphan.setParent(Window.get());
    EXPECT_EQ(Orphan.count(), 5);
    // Detached before it goes out of scope, so the window does not later delete an object that
    // lives on the stack.
    Orphan.setParent(nullptr);
}

TEST_F(FontComboBoxTest, SelectedFontInCodeTakesOnlyListedNames) {
    Combo->SetSelectedFont("Verdana");
    EXPECT_EQ(Combo->currentText(), "Verdana");

    // Not installed: selection and value stay.
    Combo->SetSelectedFont("Comic Sans");
    EXPECT_EQ(Combo->SelectedFont(), "Verdana");
    EXPECT_EQ(Combo->currentText(), "Verdana");

    // Another letter case selects the item and keeps the name as given.
    Combo->SetSelectedFont("COURIER");
    EXPECT_EQ(Combo->currentText(), "courier");
    EXPECT_EQ(Combo->SelectedFont(), "COURIER");
}

// A stock Debian: no Arial, whose name the system draws in another face, and a family two
// foundries make.
TEST_F(FontComboBoxTest, AFaceNotInstalledShowsTheFaceDrawnInItsPlaceAndKeepsItsName) {
    // The test asks the system which face it draws for Arial and lists that face under that name.
    // This way the test holds whatever substitution the machine makes.
    const QString Drawn = DrawnFace("Arial");
    // Drawn is captured by reference. The lambda only runs while this test does, because TearDown
    // clears the source.
    SetFontSourceForTesting([&](TVekDevice Device) -> std::vector<TVekFontItem> {
        if (Device == TVekDevice::edPrinter) return {};
        // The two C059 entries differ only in their bracketed foundry and collapse into one item,
        // C059. Together with the drawn face that makes the two items asserted below.
        return {Face("C059 [urw]", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                Face(Drawn.toUtf8().constData(), TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                Face("C059 [UKWN]", TRUETYPE_FONTTYPE, VARIABLE_PITCH)};
    });
    Combo->RebuildList();
    ASSERT_EQ(Combo->count(), 2);
    ASSERT_NE(Combo->findText("C059"), -1);

    // Arial itself is not listed. The combo shows the item of the face drawn in its place, while
    // SelectedFont still reports "Arial", and a rebuild keeps both.
    Combo->SetSelectedFont("Arial");
    EXPECT_EQ(Combo->currentText(), Drawn);
    EXPECT_EQ(Combo->SelectedFont(), "Arial");
    Combo->RebuildList();
    EXPECT_EQ(Combo->currentText(), Drawn);
    EXPECT_EQ(Combo->SelectedFont(), "Arial");

    // A loading combo applies the same rule once Loaded runs, ending with the same item and name.
    auto* Loading = new TVekFontComboBox(Window.get());
    Loading->SetLoading(true);
    Loading->SetSelectedFont("Arial");
    Loading->Loaded();
    EXPECT_EQ(Loading->currentText(), Drawn);
    EXPECT_EQ(Loading->SelectedFont(), "Arial");

    // A pick is stored by its family name, as the box shows it.
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Combo));
    // Whether C059 sorts before or after the drawn face depends on the machine. Home or End is
    // chosen to land on C059 in this two-item list, and the stored name is the bare family.
    QTest::keyClick(Combo, Combo->findText("C059") == 0 ? Qt::Key_Home : Qt::Key_End);
    EXPECT_EQ(Combo->SelectedFont(), "C059");
}

TEST_F(FontComboBoxTest, FilterChangesRebuildAndDropAFaceThatIsGone) {
    Combo->SetSelectedFont("Lucida Console");
    // Fixed pitch leaves courier, Lucida Console and Printer Gothic. The selection is still
    // listed, so it stays.
    Combo->SetFontPitches(SetBit(TVekFontPitch::efpFixed));
    EXPECT_EQ(ItemsOf(*Combo), (QStringList{"courier", "Lucida Console", "Printer Gothic"}));
    EXPECT_EQ(Combo->currentText(), "Lucida Console");

    // Raster alone leaves only courier. Lucida Console is gone, so both the name and the index are
    // cleared.
    Combo->SetFontTypes(SetBit(TVekFontType::eftRaster));
    EXPECT_EQ(ItemsOf(*Combo), QStringList{"courier"});
    EXPECT_EQ(Combo->SelectedFont(), "");
    EXPECT_EQ(Combo->ItemIndex(), -1);

    Combo->SetFontTypes(AllFontTypes);
    Combo->SetSelectedFont("Printer Gothic");
    // Printer Gothic exists only on the printer. Limiting the combo to the screen removes it and
    // clears the selection.
    Combo->SetDevices(SetBit(TVekDevice::edScreen));
    EXPECT_EQ(Combo->SelectedFont(), "");
    // With no device at all the list is empty.
    Combo->SetDevices(0);
    EXPECT_EQ(Combo->count(), 0);
}

TEST_F(FontComboBoxTest, WhileLoadingSettingsWaitForLoaded) {
    auto* Loading = new TVekFontComboBox(Window.get());
    Loading->SetLoading(true);
    Loading->SetDevices(SetBit(TVekDevice::edPrinter));
    Loading->SetSelectedFont("Not Installed");
    // While loading, the device filter is held back. The list still has the five faces the
    // construction gave it.
    EXPECT_EQ(Loading->count(), 5);
    Loading->Loaded();
    // Loaded applies the printer-only filter. The printer's own spelling, ARIAL, now appears
    // because there is no screen Arial to hide it.
    EXPECT_EQ(ItemsOf(*Loading), (QStringList{"ARIAL", "Printer Gothic"}));
    // A streamed name that is not installed selects nothing, and survives until a rebuild.
    EXPECT_EQ(Loading->ItemIndex(), -1);
    EXPECT_EQ(Loading->SelectedFont(), "Not Installed");
    Loading->RebuildList();
    EXPECT_EQ(Loading->SelectedFont(), "");

    auto* Installed = new TVekFontComboBox(Window.get());
    Installed->SetLoading(true);
    // The lower-case name matches the screen's Arial item and is kept as written.
    Installed->SetSelectedFont("arial");
    Installed->Loaded();
    EXPECT_EQ(Installed->currentText(), "Arial");
    EXPECT_EQ(Installed->SelectedFont(), "arial");
}

TEST_F(FontComboBoxTest, APickFromTheKeyboardBecomesTheSelectedFont) {
    auto* Before = new QLineEdit(Window.get());
    // The line edit precedes the combo in tab order, so the combo gets focus by Tab the way a user
    // would reach it.
    QWidget::setTabOrder(Before, Combo);
    Combo->SetSelectedFont("Arial");
    int Changes = 0;
    Combo->SetOnChange([&](QObject*) { ++Changes; });
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Before));
    QTest::keyClick(Before, Qt::Key_Tab);
    ASSERT_TRUE(Combo->hasFocus());
    // Down moves from Arial to the next sorted item, courier. That counts as one change.
    QTest::keyClick(Combo, Qt::Key_Down);
    EXPECT_EQ(Combo->SelectedFont(), "courier");
    EXPECT_EQ(Changes, 1);

    // Read-only: the pick is put back, the value stays, and OnChange still comes.
    Combo->SetReadOnly(true);
    // Down would move to Lucida Console. The read-only combo puts courier back, yet OnChange is
    // still counted.
    QTest::keyClick(Combo, Qt::Key_Down);
    EXPECT_EQ(Combo->currentText(), "courier");
    EXPECT_EQ(Combo->SelectedFont(), "courier");
    EXPECT_EQ(Changes, 2);
}

TEST_F(FontComboBoxTest, TheSampleBoxTakesItsWidthAndWithoutItTheNameStartsAtTheLeft) {
    // Drives the list object directly. Item 0 is Arial, and the 200 by 17 image matches the
    // combo's item height.
    TVekFontListObject List(Combo);
    List.FillList();
    QImage Image(200, 17, QImage::Format_RGB32);
    // Draw paints item 0 into a white image. It hands back the rectangle as the list object left
    // it, and the font left on the painter.
    auto Draw = [&](QRect& Rect, QFont& FontAfter) {
        Image.fill(Qt::white);
        QPainter Canvas(&Image);
        Canvas.setFont(Combo->font());
        Canvas.setBrush(Qt::white);
        Canvas.setPen(Qt::black);
        List.DrawListItem(Canvas, 0, {}, Rect);
        FontAfter = Canvas.font();
    };
    // True if any pixel is no longer white.
    auto Painted = [&] {
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                if (Image.pixelColor(X, Y) != QColor(Qt::white)) return true;
        return false;
    };

    List.SetShowStyledText(true);
    QRect Rect(0, 0, 200, 17);
    QFont After;
    Draw(Rect, After);
    // With styled text on, the rectangle starts after the 40-pixel sample box, and the painter is
    // left set to the item's own face.
    EXPECT_EQ(Rect.left(), 40);
    EXPECT_EQ(After.family(), "Arial");
    EXPECT_TRUE(Painted());

    // With the box off, its width reads 0, the rectangle is not moved, the painter keeps the
    // combo's font and the image stays all white.
    List.SetShowBox(false);
    EXPECT_EQ(List.ShowBoxWidth(), 0);
    Rect = QRect(0, 0, 200, 17);
    Draw(Rect, After);
    EXPECT_EQ(Rect.left(), 0);
    EXPECT_EQ(After.family(), Combo->font().family());
    EXPECT_FALSE(Painted());

    // Turning the box back on restores 40, so the width is kept apart from the on/off setting.
    List.SetShowBox(true);
    EXPECT_EQ(List.ShowBoxWidth(), 40);
}

TEST_F(FontComboBoxTest, ScreenReadersHearTheLabelAndTheChosenFace) {
    // The ampersand marks a mnemonic. The name a screen reader hears drops it: "Display font".
    auto* Label = new TLumoLabel("&Display font", Window.get());
    Label->SetAttachType(TVekLabelAttachType::elaTop);
    Label->SetAttachToControl(Combo);
    Combo->SetSelectedFont("Verdana");
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    QAccessibleInterface* A = QAccessible::queryAccessibleInterface(Combo);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->role(), QAccessible::ComboBox);
    EXPECT_EQ(A->text(QAccessible::Name), "Display font");
    // The value read out is the selected face.
    EXPECT_EQ(A->text(QAccessible::Value), "Verdana");
}

} // namespace
