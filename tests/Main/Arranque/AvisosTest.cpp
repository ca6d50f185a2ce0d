#include "Main/Arranque/Avisos.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// With nobody to answer, a box takes its safe default, which for an assertion is Abort.

void PreviaQueSale() { std::_Exit(7); }

TEST(AvisosDeathTest, AnUnansweredAssertionAbortsAfterShowingItsText)
{
    EXPECT_EXIT(MuestraAsercionExpr("x > 0", "Mision.cpp", 120), ::testing::KilledBySignal(SIGABRT),
                "Assert Error.*Expr: x > 0\nFile: Mision.cpp\nLine: 120");
    EXPECT_EXIT(MuestraAsercionMsg("p != 0", "sin puntero", "Mundo.cpp", 7), ::testing::KilledBySignal(SIGABRT),
                "Msg: sin puntero\nExpr: p != 0\nFile: Mundo.cpp\nLine: 7");
}

TEST(AvisosDeathTest, AnOverlongAssertionTextIsCutNotOverrun)
{
    static char largo[2000];
    for (size_t i = 0; i + 1 < sizeof largo; ++i) largo[i] = 'e';
    EXPECT_EXIT(MuestraAsercionExpr(largo, "F.cpp", 1), ::testing::KilledBySignal(SIGABRT), "Expr: eeee");
}

TEST(AvisosDeathTest, ThePreBoxHookRunsBeforeAnAssertionButNotBeforeAFatalError)
{
    SetFuncionPreviaAviso(PreviaQueSale);
    EXPECT_EXIT(MuestraAsercion("texto"), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(ErrorFatal("se acabo"), ::testing::KilledBySignal(SIGABRT), "FATAL ERROR.*se acabo");
    SetFuncionPreviaAviso(nullptr);
}

}  // namespace
