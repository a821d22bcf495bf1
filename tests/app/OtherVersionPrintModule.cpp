// A printing module as another version of the program would have built it: its entry point has
// another name, and its table may be laid out differently, so it must never be called.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const void* VekCalcPrintModule() {
    return nullptr;
}
extern "C" Q_DECL_EXPORT const void* VekCalcPrintModule_0_0_1() {
    return nullptr;
}
