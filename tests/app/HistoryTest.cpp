// The result history: its order and limit, its menu, and its section of the settings file.
#include "VekCalcHistory.h"

#include "FileLock.h"
#include "StoreTestSupport.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vekcalc;

using storetest::ReadFile;
using storetest::ScopedFileSizeLimit;
using storetest::ScratchFolder;
using storetest::WriteFile;

namespace {

// The numbers From to To as texts, counting up or down.
QStringList Numbers(int From, int To) {
    QStringList List;
    // Step sets the direction, and the loop stops at To + Step so To itself is included:
    // Numbers(11, 2) runs 11, 10, … 2 (ten texts), while Numbers(1, 11) gives eleven.
    const int Step = From <= To ? 1 : -1;
    for (int I = From; I != To + Step; I += Step)
        List << QString::number(I);
    return List;
}

TEST(HistoryTest, AddKeepsTenNewestFirstWithoutRepeats) {
    struct Case {
        const char* Name;
        QStringList Added;
        QStringList Expected;
    };
    // The limit is ten: adding 1 to 11 leaves 11 down to 2. A text holding a line break is
    // refused, while the shown text, separators and "Error!" included, is kept unchanged.
    const Case Cases[] = {
        {"newest first", {"1", "2", "3"}, {"3", "2", "1"}},
        {"equal text moves to the top", {"1", "2", "3", "1"}, {"1", "3", "2"}},
        {"same result twice", {"4", "4"}, {"4"}},
        {"empty text ignored", {"1", "", "2"}, {"2", "1"}},
        {"line break ignored", {"1", "2\n3"}, {"1"}},
        {"eleventh drops the oldest", Numbers(1, 11), Numbers(11, 2)},
        {"shown text kept as is", {"1,234.5", "Error!", "1,234.5"}, {"1,234.5", "Error!"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh history per case, so the entries of one case cannot leak into the next.
        TVekResultHistory History;
        for (const QString& Text : C.Added)
            History.Add(Text);
        EXPECT_EQ(History.Entries(), C.Expected);
    }
    TVekResultHistory History;
    History.Add("1");
    History.Clear();
    EXPECT_TRUE(History.Entries().isEmpty());
}

class HistoryMenuTest : public ::testing::Test {
protected:
    // Separators become "-" so an expected list can spell out the whole menu layout as plain text.
    QStringList Captions() const {
        QStringList List;
        for (const QAction* Item : Menu.actions())
            List << (Item->isSeparator() ? QStringLiteral("-") : Item->text());
        return List;
    }
    QAction* Item(int Index) const { return Menu.actions().at(Index); }

    TVekResultHistory History;
    QMenu Menu;
};

TEST_F(HistoryMenuTest, EmptyHistoryOffersOnlyADisabledNone) {
    History.FillMenu(Menu);
    // An empty history gets no separator and no Clear List item, only the disabled placeholder.
    EXPECT_EQ(Captions(), QStringList{"(None)"});
    EXPECT_FALSE(Item(0)->isEnabled());
}

TEST_F(HistoryMenuTest, EntriesNewestFirstWithAcceleratorsThenClearList) {
    for (int I = 1; I <= 10; ++I)
        History.Add(QString::number(I * 11));
    History.FillMenu(Menu);
    // Values are I * 11, so the newest, 110, comes first. The tenth entry takes &A rather than
    // &10, keeping every entry on a single-key accelerator.
    EXPECT_EQ(Captions(), (QStringList{"&1 110", "&2 99", "&3 88", "&4 77", "&5 66", "&6 55",
                                       "&7 44", "&8 33", "&9 22", "&A 11", "-", "Clear List..."}));
    for (int I = 0; I < 10; ++I)
        EXPECT_TRUE(Item(I)->isEnabled());

    // Filling again replaces the items rather than adding to them.
    History.Clear();
    History.Add("5");
    History.FillMenu(Menu);
    // Only one item precedes the separator, so the ten items of the earlier fill were dropped
    // rather than kept.
    EXPECT_EQ(Captions(), (QStringList{"&1 5", "-", "Clear List..."}));
}

TEST_F(HistoryMenuTest, PickingAnEntryPassesItsTextAndKeepsIt) {
    QStringList Picked;
    History.SetOnPick([&Picked](const QString& Text) { Picked << Text; });
    History.Add("1,234.5");
    History.Add("R&D"); // not a number, but the menu must not eat the ampersand
    History.Add("7");
    History.FillMenu(Menu);
    // The caption doubles the ampersand so the menu shows it literally instead of taking it as an
    // accelerator mark.
    EXPECT_EQ(Item(1)->text(), "&2 R&&D");
    // Item 2 is the oldest entry. Picking hands back the stored text with a single ampersand and
    // leaves the order alone: the entries below still read newest first.
    Item(2)->trigger();
    Item(1)->trigger();
    EXPECT_EQ(Picked, (QStringList{"1,234.5", "R&D"}));
    EXPECT_EQ(History.Entries(), (QStringList{"7", "R&D", "1,234.5"}));
}

TEST_F(HistoryMenuTest, ClearListEmptiesTheHistory) {
    bool Picked = false;
    History.SetOnPick([&Picked](const QString&) { Picked = true; });
    History.Add("1");
    History.Add("2");
    History.FillMenu(Menu);
    // The last action is Clear List. Triggering it must not reach the pick callback.
    Menu.actions().constLast()->trigger();
    EXPECT_TRUE(History.Entries().isEmpty());
    EXPECT_FALSE(Picked);
}

TEST_F(HistoryMenuTest, BuiltMenuRefillsBeforeShowing) {
    QWidget Owner;
    QMenu* Built = History.BuildMenu(&Owner);
    ASSERT_EQ(Built->actions().size(), 1);
    EXPECT_EQ(Built->actions().at(0)->text(), "(None)");
    History.Add("42");
    // Emitting aboutToShow by hand stands in for the menu opening. The refill turns one
    // placeholder into entry, separator and Clear List.
    emit Built->aboutToShow();
    ASSERT_EQ(Built->actions().size(), 3);
    EXPECT_EQ(Built->actions().at(0)->text(), "&1 42");
}

class HistoryFileTest : public ::testing::Test {
protected:
    ScratchFolder Dir;
    // File is built from Dir, so Dir must stay declared above it: members are initialized in
    // declaration order.
    const std::string File = Dir / "jo-alt.cfg";
    TVekResultHistory History;
};

TEST_F(HistoryFileTest, SaveLoadRoundTripKeepsOtherSectionsAndDropsStaleKeys) {
    WriteFile(File, "; hand-written\n"
                    "[Before]\n"
                    "A=1\n"
                    "\n"
                    "[VekCalcForm.MRUList]\n"
                    "H0=old0\nH1=old1\nH2=old2\nH3=old3\nH4=old4\n"
                    "Other=junk\n"
                    "\n"
                    "; about After\n"
                    "[After]\n"
                    "B=2\n"
                    "[vekcalcform.mrulist]\n"
                    "H7=a second copy\n");
    History.Add("3");
    History.Add("1,234.5");
    ASSERT_TRUE(History.Save(File)) << History.LastError();
    // Only the history section is rewritten, in place, with H0 as the newest entry. The stale keys
    // H2 to H4 and Other are dropped. The lowercase copy of the section is removed too, so section
    // names match regardless of case. Comments, blank lines and the other sections stay as they
    // were.
    EXPECT_EQ(ReadFile(File), "; hand-written\n"
                              "[Before]\n"
                              "A=1\n"
                              "\n"
                              "[VekCalcForm.MRUList]\n"
                              "H0=1,234.5\n"
                              "H1=3\n"
                              "\n"
                              "; about After\n"
                              "[After]\n"
                              "B=2\n");

    TVekResultHistory Loaded;
    ASSERT_TRUE(Loaded.Load(File)) << Loaded.LastError();
    EXPECT_EQ(Loaded.Entries(), (QStringList{"1,234.5", "3"}));
}

TEST_F(HistoryFileTest, FullHistorySurvivesARestartNewestFirst) {
    for (int I = 1; I <= 11; ++I)
        History.Add(QString::number(I));
    ASSERT_TRUE(History.Save(File)) << History.LastError();
    TVekResultHistory Loaded;
    ASSERT_TRUE(Loaded.Load(File));
    // Eleven added, ten saved: 1 is lost before the save, and the order survives the round trip.
    EXPECT_EQ(Loaded.Entries(), Numbers(11, 2));
}

TEST_F(HistoryFileTest, LoadStopsAtTheFirstMissingOrEmptyKey) {
    struct Case {
        const char* Name;
        std::string Text;
        QStringList Expected;
    };
    const Case Cases[] = {
        {"gap", "[VekCalcForm.MRUList]\nH0=a\nH1=b\nH3=d\n", {"a", "b"}},
        {"empty", "[VekCalcForm.MRUList]\nH0=a\nH1=\nH2=c\n", {"a"}},
        {"no H0", "[VekCalcForm.MRUList]\nH1=b\n", {}},
        {"only ten",
         "[VekCalcForm.MRUList]\nH0=0\nH1=1\nH2=2\nH3=3\nH4=4\nH5=5\nH6=6\nH7=7\n"
         "H8=8\nH9=9\nH10=10\n",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"repeat skipped", "[VekCalcForm.MRUList]\nH0=a\nH1=a\nH2=b\n", {"a", "b"}},
        {"crlf and case", "[vekcalcform.mrulist]\r\nh0=a\r\nH1=b\r\n", {"a", "b"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteFile(File, C.Text);
        // "stale" is added before each load and never appears, so Load replaces the list rather
        // than adding to it.
        History.Add("stale");
        ASSERT_TRUE(History.Load(File));
        EXPECT_EQ(History.Entries(), C.Expected);
    }
    // A missing file counts as a successful load of an empty list.
    std::filesystem::remove(File);
    History.Add("stale");
    EXPECT_TRUE(History.Load(File));
    EXPECT_TRUE(History.Entries().isEmpty());
}

TEST_F(HistoryFileTest, EmptyHistoryRemovesTheSectionAndCreatesNoFile) {
    ASSERT_TRUE(History.Save(File));
    // With nothing to keep and no file yet, no empty file is created.
    EXPECT_FALSE(std::filesystem::exists(File));

    WriteFile(File, "\xEF\xBB\xBF[VekCalcForm.MRUList]\r\nH0=1\r\n\r\n[Keep]\r\nX=1\r\n");
    ASSERT_TRUE(History.Save(File)) << History.LastError();
    // Removing the section keeps the leading UTF-8 byte order mark, the CRLF line ends and the
    // blank line that followed the section.
    EXPECT_EQ(ReadFile(File), "\xEF\xBB\xBF\r\n[Keep]\r\nX=1\r\n");
}

TEST_F(HistoryFileTest, FailedSaveIsReportedAndTheOldFileStays) {
    const std::string Old = "[Keep]\nX=1\n[VekCalcForm.MRUList]\nH0=old\n";
    WriteFile(File, Old);
    for (int I = 0; I < 10; ++I)
        History.Add(QString(40, QChar(u'0' + I)));
    bool Saved = true;
    {
        ScopedFileSizeLimit DiskFull(static_cast<rlim_t>(Old.size()));
        Saved = History.Save(File);
    }
    EXPECT_FALSE(Saved);
    EXPECT_FALSE(History.LastError().empty());
    EXPECT_EQ(ReadFile(File), Old);
    // The folder holds only the original file, so the failed save left no partly written file
    // beside it.
    EXPECT_EQ(storetest::FolderEntries(Dir.Path()), std::vector<std::string>{"jo-alt.cfg"});
    EXPECT_EQ(History.Entries().size(), 10); // kept for another try

    ASSERT_TRUE(History.Save(File)) << History.LastError();
    EXPECT_TRUE(History.LastError().empty());
}

TEST_F(HistoryFileTest, UnreadableFileIsNeitherLoadedNorOverwritten) {
    std::filesystem::create_directory(File);
    History.Add("1");
    EXPECT_FALSE(History.Save(File));
    EXPECT_FALSE(History.LastError().empty());
    EXPECT_TRUE(std::filesystem::is_directory(File));
    // A failed load still leaves the list empty: the "1" added above is gone.
    EXPECT_FALSE(History.Load(File));
    EXPECT_TRUE(History.Entries().isEmpty());
}

} // namespace

namespace {

// One merge before a save: what this window holds, what the file held when this window last
// read or wrote it, and what the file holds now.
struct MergeCase {
    const char* Name;
    QStringList Mine;
    QStringList Known;
    QStringList OnDisk;
    QStringList Merged;
};

std::string CaseName(const MergeCase& C) {
    return C.Name;
}
void PrintTo(const MergeCase& C, std::ostream* Out) {
    *Out << C.Name;
}

// Each case reads: this window's new results first, then the other window's new ones, then old
// entries, which stay only where both lists still hold them, until ten are reached. In
// NewResultsPushOutOldOnes, a and b, then c and d, then 1 to 6 fill the ten.
const MergeCase MergeCases[] = {
    // Nobody else wrote: the merge changes nothing, a moved-up entry included.
    {"FileUnchanged", {"7", "5", "9"}, {"5", "7", "9"}, {"5", "7", "9"}, {"7", "5", "9"}},
    // The two windows: each added one result to the same old list.
    {"BothAddedOne", {"224", "1", "2"}, {"1", "2"}, {"112", "1", "2"}, {"224", "112", "1", "2"}},
    // The results of both windows come before the old ones, so a full list loses the old ones.
    {"NewResultsPushOutOldOnes", QStringList{"a", "b"} + Numbers(1, 8), Numbers(1, 10),
     QStringList{"c", "d"} + Numbers(1, 8), QStringList{"a", "b", "c", "d"} + Numbers(1, 6)},
    // What this window cleared stays cleared; what the other added since is kept.
    {"ClearedHereKeepsOnlyTheirNewOnes", {}, {"1", "2"}, {"3", "1", "2"}, {"3"}},
    // The same result in both windows is listed once.
    {"SameResultInBoth", {"5", "1"}, {"1"}, {"5", "1"}, {"5", "1"}},
    // The other window cleared its list: only what this window added since stays.
    {"ClearedThere", {"4", "1"}, {"1"}, {}, {"4"}},
    // The other window pushed old results out, or cleared and calculated again.
    {"PushedOutThere", {"1", "2", "3"}, {"1", "2", "3"}, {"9", "1", "2"}, {"9", "1", "2"}},
    {"ClearedThereThenAdded", {"5", "1", "2"}, {"1", "2"}, {"8"}, {"5", "8"}},
};

class HistoryMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(HistoryMergeTest, KeepsTheResultsOfBothWindowsNewestFirst) {
    const MergeCase& C = GetParam();
    EXPECT_EQ(TVekResultHistory::Merged(C.Mine, C.Known, C.OnDisk), C.Merged);
}

// The test names come from the case names, which gtest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HistoryMergeTest, ::testing::ValuesIn(MergeCases),
                         [](const auto& Info) { return CaseName(Info.param); });

TEST_F(HistoryFileTest, TwoWindowsOnOneFileBothKeepTheirResults) {
    WriteFile(File, "[VekCalcForm.MRUList]\nH0=1\n");
    TVekResultHistory A, B;
    ASSERT_TRUE(A.Load(File));
    ASSERT_TRUE(B.Load(File));
    A.Add("112");
    B.Add("224");
    // A ends first, then B: B reads what A wrote before it writes.
    A.MergeFile(File);
    ASSERT_TRUE(A.Save(File)) << A.LastError();
    B.MergeFile(File);
    ASSERT_TRUE(B.Save(File)) << B.LastError();

    TVekResultHistory Loaded;
    ASSERT_TRUE(Loaded.Load(File));
    EXPECT_EQ(Loaded.Entries(), (QStringList{"224", "112", "1"}));

    // A later save of B after clearing its list does not bring the old results back.
    B.Clear();
    // Known is now what B wrote itself, {224, 112, 1}, and the file still matches it. Only "9"
    // stays, as in FileUnchanged.
    B.Add("9");
    B.MergeFile(File);
    ASSERT_TRUE(B.Save(File));
    ASSERT_TRUE(Loaded.Load(File));
    EXPECT_EQ(Loaded.Entries(), QStringList{"9"});
}

TEST_F(HistoryFileTest, ClearListInOneWindowStaysClearedWhenTheOtherCalculates) {
    WriteFile(File, "[VekCalcForm.MRUList]\nH0=2\nH1=1\n");
    TVekResultHistory A, B;
    ASSERT_TRUE(A.Load(File));
    ASSERT_TRUE(B.Load(File));
    A.Clear();
    // A's merge and save leave the file with no history section, which the next merge reads as an
    // empty list.
    A.MergeFile(File);
    ASSERT_TRUE(A.Save(File)) << A.LastError();
    B.Add("3");
    // B holds {3, 2, 1}, known {2, 1}, file empty: as in ClearedThere, only "3" stays, and B's own
    // entries change too.
    B.MergeFile(File);
    ASSERT_TRUE(B.Save(File)) << B.LastError();

    TVekResultHistory Loaded;
    ASSERT_TRUE(Loaded.Load(File));
    EXPECT_EQ(Loaded.Entries(), QStringList{"3"});
    EXPECT_EQ(B.Entries(), QStringList{"3"});
}

// Another window saving holds the file's lock: this save gives up in bounded time, leaves the file
// alone and keeps its results for the next save, which takes in what the other wrote.
TEST_F(HistoryFileTest, ASaveThatCannotHaveTheLockFailsAndTheNextKeepsBoth) {
    WriteFile(File, "[VekCalcForm.MRUList]\nH0=1\n");
    ASSERT_TRUE(History.Load(File));
    History.Add("2");
    {
        // A zero wait makes this lock attempt give up at once instead of blocking. Leaving the
        // block ends Other, so the later save can take the lock.
        const platform::FileLock Other(platform::LockFileFor(File), std::chrono::seconds(0));
        ASSERT_TRUE(Other.Held()) << Other.Error();
        EXPECT_FALSE(History.MergeAndSave(File));
        EXPECT_NE(History.LastError().find("lock"), std::string::npos) << History.LastError();
        EXPECT_EQ(ReadFile(File), "[VekCalcForm.MRUList]\nH0=1\n");
        // Another window writes while the lock is held. The retry below must take in its "3".
        WriteFile(File, "[VekCalcForm.MRUList]\nH0=3\nH1=1\n");
    }
    // Mine {2, 1}, known {1}, file {3, 1}: the merge gives {2, 3, 1}.
    ASSERT_TRUE(History.MergeAndSave(File)) << History.LastError();
    TVekResultHistory Loaded;
    ASSERT_TRUE(Loaded.Load(File));
    EXPECT_EQ(Loaded.Entries(), (QStringList{"2", "3", "1"}));
}

TEST_F(HistoryFileTest, TextThatIsNoResultIsNeitherAddedNorLoadedNorMerged) {
    History.SetIsResult([](const QString& Text) { return Text != "Error!"; });
    History.Add("1");
    History.Add("Error!");
    EXPECT_EQ(History.Entries(), QStringList{"1"});

    WriteFile(File, "[VekCalcForm.MRUList]\nH0=Error!\nH1=2\n");
    // Unlike an empty key, a rejected text does not end the load: H1 is still read.
    ASSERT_TRUE(History.Load(File));
    EXPECT_EQ(History.Entries(), QStringList{"2"});

    // Another window of an older version saved an error meanwhile.
    WriteFile(File, "[VekCalcForm.MRUList]\nH0=Error!\nH1=3\nH2=2\n");
    // The "Error!" found in the file is dropped by the merge as well, so only real results come
    // in.
    History.MergeFile(File);
    EXPECT_EQ(History.Entries(), (QStringList{"3", "2"}));
}

} // namespace
