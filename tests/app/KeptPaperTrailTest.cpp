// The paper trail kept between runs in its own file, and taking back a clear: real windows over
// a scratch settings folder, and the real program killed while it runs.
#include "KeptPaperTrail.h"
#include "CalcWindowFixture.h"
#include "CaseNames.h"
#include "StoreTestSupport.h"

#include <QAction>
#include <QDialog>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace vekcalc {
void PrintTo(const TKeptPaperLine& Line, std::ostream* Out) {
    *Out << Line.Stamp << ' ' << Line.Text.toStdString();
}
} // namespace vekcalc

namespace {

using storetest::ReadFile;
using storetest::WriteFile;

const std::string Header = "VekCalc paper trail 1\n";
// The lines every start writes, with the default start-up lines.
const Lines StartLines = {"Precedence is ON", "Prefix Functions are ON", "- - - - - - - - - - -"};

bool IsDatedLine(const std::string& Line) {
    return Line.starts_with("- - - ") && Line.ends_with(" - - -") && Line != StartLines.back();
}

Lines Concat(std::initializer_list<Lines> Parts) {
    Lines All;
    for (const Lines& Part : Parts)
        All.insert(All.end(), Part.begin(), Part.end());
    return All;
}

class KeptPaperTest : public CalcWindowTest {
protected:
    std::string TapeFile() const { return ConfigFile("-tape.cfg"); }
    void WriteTape(const std::string& Text) const {
        std::filesystem::create_directories(Config.Path() + "/VekCalc");
        WriteFile(TapeFile(), Text);
    }
    QAction* UndoItem() const { return Form->MenuItem("UndoClearPaper1"); }

    // The lines this run restored: those above the dated line it wrote, the last one.
    Lines Restored() const {
        const Lines All = Written();
        const auto Dated = std::find_if(All.rbegin(), All.rend(), IsDatedLine);
        EXPECT_NE(Dated, All.rend()) << ::testing::PrintToString(All);
        if (Dated == All.rend()) return {};
        EXPECT_EQ(Lines(Dated.base(), All.end()), StartLines);
        return Lines(All.begin(), std::prev(Dated.base()));
    }
};

// A window's save: the lines it added go in, those it cleared come out, and every other line
// the file holds stays, seen before or not.
TEST(KeptPaperMergeTest, TakesOutOnlyWhatThisWindowCleared) {
    using vekcalc::TKeptPaperLines;
    const vekcalc::TKeptPaperLine Old{1, "old"}, Theirs{2, "theirs"}, Mine{3, "mine"};
    const struct {
        const char* Name;
        TKeptPaperLines OnDisk, Added, Cleared, Merged;
    } Cases[] = {
        {"both wrote", {Old, Theirs}, {Mine}, {}, {Old, Theirs, Mine}},
        {"this one cleared", {Old, Theirs}, {Mine}, {Old}, {Theirs, Mine}},
        {"saved here before and gone", {Theirs}, {Mine}, {}, {Theirs, Mine}},
        {"cleared and put back", {Old}, {Old}, {}, {Old}},
        {"nothing on disk", {}, {Old, Mine}, {Theirs}, {Old, Mine}},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(vekcalc::MergedPaperLines(C.OnDisk, C.Added, C.Cleared), C.Merged) << C.Name;
}

TEST_F(KeptPaperTest, RestartRestoresTheTapeAboveADatedLineBeforeTheStartUpLines) {
    Reset();
    Type("12+3=");
    const Lines First = Written();
    ASSERT_EQ(First, (Lines{"12.00", "+", "3.00", "=", "15.00"}));
    Restart();
    EXPECT_EQ(Restored(), First);
    // The next run keeps this one's lines too, its dated line among them.
    const Lines Second = Written();
    Restart();
    EXPECT_EQ(Restored(), Second);
}

// The real program, its tape saved a moment after its start, killed as a crash would end it.
TEST_F(KeptPaperTest, TapeSavedAfterTheDelaySurvivesAKill) {
    Stop();
    WriteTape(Header + "1000\tbefore the crash\n");

    QProcess Program;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("XDG_CONFIG_HOME", QString::fromStdString(Config.Path()));
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Program.setProcessEnvironment(Env);
    Program.start(VEKCALC_PROGRAM, {"--new-instance"});
    ASSERT_TRUE(Program.waitForStarted(5000));
    // Its start-up lines reach the file once the save delay has passed.
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadFile(TapeFile()).find(StartLines.back()) == std::string::npos &&
           std::chrono::steady_clock::now() < Until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(Program.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(Program.processId()), SIGKILL);
    ASSERT_TRUE(Program.waitForFinished(5000));
    ASSERT_EQ(Program.exitStatus(), QProcess::CrashExit);

    Start();
    const Lines Kept = Restored();
    ASSERT_EQ(Kept.size(), 5u) << ::testing::PrintToString(Kept);
    EXPECT_EQ(Kept[0], "before the crash");
    EXPECT_TRUE(IsDatedLine(Kept[1])) << Kept[1];
    EXPECT_EQ(Lines(Kept.begin() + 2, Kept.end()), StartLines);
}

TEST_F(KeptPaperTest, TwoWindowsAtOnceBothKeepTheirLinesInTimeOrder) {
    Reset();
    vekcalc::TVekCalcDM SecondModule;
    auto Second = std::make_unique<vekcalc::TVekCalcForm>(SecondModule);
    Second->show();
    QApplication::processEvents();
    // Lines of one window are stamped a millisecond apart at least, and may run ahead of the
    // clock by as much: the pauses keep the two windows' turns apart in time.
    auto Pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };

    Pause();
    Type("1+2=");
    Pause();
    QWidget* SecondKeys = Second->focusWidget() ? Second->focusWidget() : Second.get();
    QTest::keyClicks(SecondKeys, "5*6=");
    Pause();
    Type("7-4=");
    // The second window ends first; the first then takes its lines in as it saves.
    Second.reset();
    Restart();
    const Lines Kept = Restored();
    const Lines Expected = {"1.00", "+",     "2.00", "=", "3.00", "5.00", "*",   "6.00",
                            "=",    "30.00", "7.00", "-", "4.00", "=",    "3.00"};
    ASSERT_GE(Kept.size(), Expected.size()) << ::testing::PrintToString(Kept);
    EXPECT_EQ(Lines(Kept.end() - static_cast<long>(Expected.size()), Kept.end()), Expected);
}

// The options dialog holds the settings back until it closes; the tape is saved on its own
// schedule meanwhile, so a crash with the dialog open loses no more than the last moment.
TEST_F(KeptPaperTest, TapeIsSavedWhileTheOptionsDialogIsOpen) {
    Reset();
    Type("10*10=");
    std::string WhileOpen;
    bool Ran = false;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* Dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Dlg, nullptr);
        Ran = true;
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ReadFile(TapeFile()).find("\t100.00\n") == std::string::npos &&
               std::chrono::steady_clock::now() < Until)
            QTest::qWait(50);
        WhileOpen = ReadFile(TapeFile());
        Dlg->reject();
    });
    Form->MenuItem("Options1")->trigger();
    ASSERT_TRUE(Ran);
    EXPECT_NE(WhileOpen.find("\t10.00\n"), std::string::npos) << WhileOpen;
    EXPECT_NE(WhileOpen.find("\t100.00\n"), std::string::npos) << WhileOpen;
}

// A clear takes out the lines its own window shows, for good, and never those of another window
// running at the same time, which it merely took in while saving.
TEST_F(KeptPaperTest, AClearTakesOutOnlyItsOwnWindowsLinesAndStays) {
    Reset();
    vekcalc::TVekCalcDM SecondModule;
    auto Second = std::make_unique<vekcalc::TVekCalcForm>(SecondModule);
    Second->show();
    QApplication::processEvents();
    auto TypeInSecond = [&Second](const QString& Text) {
        QTest::keyClicks(Second->focusWidget() ? Second->focusWidget() : Second.get(), Text);
    };
    // Past the save delay, so that each window has saved and taken in the other's lines.
    auto Saved = [] { QTest::qWait(1300); };

    Type("11+2=");
    TypeInSecond("5*6=");
    Saved();
    Click("ClearPaperBtn");
    Saved();
    TypeInSecond("8-1=");
    Second.reset();
    Restart();
    const Lines Kept = Restored();
    for (const char* Line : {"30.00", "8.00", "7.00"})
        EXPECT_NE(std::find(Kept.begin(), Kept.end(), Line), Kept.end()) << Line;
    for (const char* Line : {"11.00", "13.00"})
        EXPECT_EQ(std::find(Kept.begin(), Kept.end(), Line), Kept.end()) << Line;
}

TEST_F(KeptPaperTest, OnlyTheNewest10000LinesAreKept) {
    Stop();
    std::string Text = Header;
    for (int I = 1; I <= 10050; ++I)
        Text += std::to_string(I) + "\tline " + std::to_string(I) + "\n";
    WriteTape(Text);
    Start();
    const Lines Kept = Restored();
    ASSERT_EQ(Kept.size(), 10000u);
    EXPECT_EQ(Kept.front(), "line 51");
    EXPECT_EQ(Kept.back(), "line 10050");
    // Saved with this run's four lines, the four oldest go.
    Stop();
    const std::string Saved = ReadFile(TapeFile());
    EXPECT_EQ(std::count(Saved.begin(), Saved.end(), '\n'), 10001);
    EXPECT_EQ(Saved.find("\tline 54\n"), std::string::npos);
    EXPECT_NE(Saved.find("\tline 55\n"), std::string::npos);
}

struct DamageCase {
    const char* Name;
    std::function<void(const std::string& Path)> Damage;
    // The lines before the damage, which the tape restores.
    Lines Kept;
};

std::string CaseName(const DamageCase& C) {
    return C.Name;
}
void PrintTo(const DamageCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class DamagedTapeTest : public KeptPaperTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedTapeTest, RestoresTheLinesBeforeTheDamageAndKeepsTheFileAside) {
    Stop();
    std::filesystem::remove(TapeFile()); // the fixture's run kept its lines
    GetParam().Damage(TapeFile());
    const std::string Damaged = ReadFile(TapeFile());
    Start();
    const Lines& Kept = GetParam().Kept;
    const Lines Shown = Written();
    // The restored lines, what became of the file, the dated line after restored ones only.
    const std::size_t Dated = Kept.empty() ? 0 : 1;
    ASSERT_EQ(Shown.size(), Kept.size() + 1 + Dated + StartLines.size())
        << ::testing::PrintToString(Shown);
    EXPECT_EQ(Lines(Shown.begin(), Shown.begin() + static_cast<long>(Kept.size())), Kept);
    const std::string& Problem = Shown[Kept.size()];
    const std::string Said = "Paper trail file was damaged; kept as ";
    ASSERT_TRUE(Problem.starts_with(Said + TapeFile() + ".damaged-")) << Problem;
    if (Dated) {
        EXPECT_TRUE(IsDatedLine(Shown[Kept.size() + 1])) << Shown[Kept.size() + 1];
    }
    EXPECT_EQ(Lines(Shown.end() - static_cast<long>(StartLines.size()), Shown.end()), StartLines);
    const std::string Aside = Problem.substr(Said.size());
    ASSERT_TRUE(std::filesystem::exists(Aside));
    EXPECT_EQ(ReadFile(Aside), Damaged);
    // The new tape goes to a file of its own, the restored lines first.
    Stop();
    const std::string Saved = ReadFile(TapeFile());
    EXPECT_TRUE(Saved.starts_with(Header)) << Saved;
    for (const std::string& Line : Kept)
        EXPECT_NE(Saved.find("\t" + Line + "\n"), std::string::npos) << Line;
    EXPECT_EQ(ReadFile(Aside), Damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedTapeTest,
    ::testing::Values(
        DamageCase{"AnotherFormat", [](auto& Path) { WriteFile(Path, "[Properties]\nA=1\n"); }, {}},
        DamageCase{"LineWithoutItsTime",
                   [](auto& Path) { WriteFile(Path, Header + "12\tfine\nno time\n13\tlater\n"); },
                   {"fine"}},
        DamageCase{"NotUtf8", [](auto& Path) { WriteFile(Path, Header + "12\t\xff\xfe\n"); }, {}},
        // A file cut off short: the last line lacks its line feed, whatever it reads as.
        DamageCase{"CutInTheMiddleOfALine",
                   [](auto& Path) { WriteFile(Path, Header + "12\t1.00\n13\t+\n14\t2.0"); },
                   {"1.00", "+"}},
        DamageCase{"CutInTheMiddleOfATime",
                   [](auto& Path) { WriteFile(Path, Header + "12\t1.00\n1"); },
                   {"1.00"}},
        DamageCase{"CutInTheMiddleOfACharacter",
                   [](auto& Path) { WriteFile(Path, Header + "12\t1.00\n13\t\xc3"); },
                   {"1.00"}},
        DamageCase{"Unreadable", [](auto& Path) { std::filesystem::create_directory(Path); }, {}}),
    testsupport::CaseNamer());

TEST_F(KeptPaperTest, OptionOffNeitherRestoresNorSaves) {
    Stop();
    EditSettings({{"KeepPaperTrail", "0"}});
    const std::string Kept = Header + "12\tkept earlier\n";
    WriteTape(Kept);
    Start();
    EXPECT_EQ(Written(), StartLines);
    Type("1+2=");
    Stop();
    EXPECT_EQ(ReadFile(TapeFile()), Kept);

    std::filesystem::remove(TapeFile());
    Start();
    Type("1+2=");
    Stop();
    EXPECT_FALSE(std::filesystem::exists(TapeFile()));
}

struct ClearCase {
    const char* Name;
    // The context menu's "Clear Paper" rather than the trash button.
    bool ByMenu;
};

std::string CaseName(const ClearCase& C) {
    return C.Name;
}
void PrintTo(const ClearCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class UndoClearTest : public KeptPaperTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    void ClearPaper() {
        if (GetParam().ByMenu)
            Form->MenuItem("ClearPaper1")->trigger();
        else
            Click("ClearPaperBtn");
    }
};

TEST_P(UndoClearTest, BringsTheClearedLinesBackOnceAndKeepsThem) {
    Reset();
    Type("1+2=");
    const Lines Cleared = Written();
    ClearPaper();
    EXPECT_EQ(Written(), Lines{});
    Type("3*3=");
    const Lines Since = Written();
    ASSERT_TRUE(UndoItem()->isEnabled());
    UndoItem()->trigger();
    EXPECT_EQ(Written(), Concat({Cleared, Since}));
    EXPECT_FALSE(UndoItem()->isEnabled());
    UndoItem()->trigger();
    EXPECT_EQ(Written(), Concat({Cleared, Since}));
    Restart();
    EXPECT_EQ(Restored(), Concat({Cleared, Since}));
}

INSTANTIATE_TEST_SUITE_P(Clears, UndoClearTest,
                         ::testing::Values(ClearCase{"TrashButton", false},
                                           ClearCase{"ClearPaperItem", true}),
                         testsupport::CaseNamer());

TEST_F(KeptPaperTest, CtrlZUndoesOnlyTheLastClear) {
    Reset();
    Type("1+2=");
    Click("ClearPaperBtn");
    Type("4+4=");
    const Lines LastCleared = Written();
    Click("ClearPaperBtn");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Written(), LastCleared);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Written(), LastCleared);
    // A clear that removes nothing leaves nothing to undo.
    Click("ClearPaperBtn");
    Click("ClearPaperBtn");
    EXPECT_FALSE(UndoItem()->isEnabled());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Written(), Lines{});
}

} // namespace
