// Where the program finds its printing module and which files it refuses: real libraries on
// disk, loaded as the program loads them.
#include "PrintModule.h"

#include "CaseNames.h"
#include "TempEnv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The tests run from the build folder's program folder, as the built program does.
TEST(PrintModuleLoaderTest, ProgramInItsBuildFolderLoadsTheModuleBuiltBesideIt) {
    EXPECT_EQ(vekcalc::PrintModuleFile().toStdString(), VEKCALC_PRINT_MODULE_BUILT);
    QString Error;
    const vekcalc::TPrintModule* Module = vekcalc::LoadPrintModule(Error);
    ASSERT_NE(Module, nullptr) << Error.toStdString();
    EXPECT_NE(Module->Print, nullptr);
}

enum class Kind { Missing, OtherVersion, NotALibrary };

struct RefusedCase {
    const char* Name;
    Kind What;
    const char* Reason; // part of the error after the file's name (the system words it)
};

std::string CaseName(const RefusedCase& C) {
    return C.Name;
}
void PrintTo(const RefusedCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class PrintModuleRefusedTest : public ::testing::TestWithParam<RefusedCase> {
protected:
    void TearDown() override { vekcalc::OverridePrintModuleFile(std::nullopt); }
    testsupport::ScratchFolder Scratch;
};

TEST_P(PrintModuleRefusedTest, NamesTheFileItLookedFor) {
    const RefusedCase& C = GetParam();
    std::string File = Scratch / "libvekcalc-print.so";
    if (C.What == Kind::OtherVersion) File = VEKCALC_PRINT_MODULE_OTHER_VERSION;
    if (C.What == Kind::NotALibrary) std::ofstream(File) << "not a library\n";
    vekcalc::OverridePrintModuleFile(QString::fromStdString(File));

    QString Error;
    EXPECT_EQ(vekcalc::LoadPrintModule(Error), nullptr);
    EXPECT_EQ(Error.toStdString().rfind(File + ": ", 0), 0u) << Error.toStdString();
    EXPECT_NE(Error.toStdString().find(C.Reason), std::string::npos) << Error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, PrintModuleRefusedTest,
                         ::testing::Values(RefusedCase{"Missing", Kind::Missing, "No such file"},
                                           RefusedCase{"OtherVersion", Kind::OtherVersion,
                                                       "not the printing module of this version"},
                                           RefusedCase{"NotALibrary", Kind::NotALibrary, ""}),
                         testsupport::CaseNamer());

} // namespace
