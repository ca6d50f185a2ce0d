// The key commands name the key mapping's commands by number: each number is the command of the
// name its entry stands for.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Ordenes/AtajosTeclado.h"
#include "Main/Input/TablaComandosJuego.h"

namespace {

TEST(AtajosComandos, CadaAtajoEsElComandoDeSuNombre)
{
    const char* nombres[NUM_ATAJOS_TECLADO] = {"QUICK_SAVE",
                                               "QUICK_LOAD",
                                               "IR_A_MENU",
                                               "PAUSA",
                                               "AYUDA",
                                               "FULL_SCREEN",
                                               "PINTAR_SONIDOS",
                                               "VIDEO_640X480",
                                               "VIDEO_800X600",
                                               "VIDEO_1024X768",
                                               "DESELECCIONAR_INTERFACES"};
    std::string todos[NUM_ATAJOS_TECLADO];
    for (int i = 0; i < 11; ++i) todos[i] = nombres[i];
    for (int i = 1; i <= 9; ++i) {
        todos[10 + i] = "SELECCIONAR_ALIADO_MULTIPLE_" + std::to_string(i);
        todos[19 + i] = "SELECCIONAR_ALIADO_" + std::to_string(i);
    }
    for (int i = 1; i <= 6; ++i) todos[28 + i] = "FORMATO_ESCRITORIO_" + std::to_string(i);
    todos[35] = "CAMARA_RIGHT";
    todos[36] = "CAMARA_LEFT";
    todos[37] = "TECLEAR_CHAT";
    for (int i = 0; i < NUM_ATAJOS_TECLADO; ++i) {
        const int32_t comando = TablaAtajosTeclado[i].comando;
        ASSERT_GE(comando, 0);
        ASSERT_LT(comando, NUM_COMANDOS_JUEGO);
        EXPECT_EQ(todos[i], TablaComandosJuego[comando].nombre) << i;
        EXPECT_EQ(BuscaIndiceNombre(todos[i].c_str()), comando);
    }
}

}  // namespace
