// The global key commands: the table's entries in their order, several entries run by one event in
// table order, an empty list runs nothing, and the desk-layout keys that toggle between two layouts.
#include "Juego/Ordenes/AtajosTeclado.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Registro : public EjecutorAtajos {
public:
    bool Ejecuta(const AtajoTeclado& atajo) override
    {
        corridos.push_back(atajo.manejador);
        return atajo.manejador != ATAJO_CHAT;  // as outside a network game
    }
    std::vector<int32_t> corridos;
};

TEST(AtajosTeclado, LaTablaEnSuOrden)
{
    const AtajoTeclado* t = TablaAtajosTeclado;
    EXPECT_EQ(t[0].comando, 190);
    EXPECT_EQ(t[0].etiqueta, nullptr);
    EXPECT_EQ(t[4].manejador, ATAJO_AYUDA);
    EXPECT_EQ(t[4].comando, 205);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[7 + i].manejador, ATAJO_MODO_VIDEO);
        EXPECT_EQ(t[7 + i].parametro1, i);
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(t[11 + i].comando, 161 + i);
        EXPECT_EQ(t[11 + i].manejador, ATAJO_ANADE_A_SELECCION);
        EXPECT_EQ(t[11 + i].parametro1, '1' + i);
        EXPECT_EQ(t[20 + i].comando, 152 + i);
        EXPECT_EQ(t[20 + i].manejador, ATAJO_SELECCIONA);
        EXPECT_EQ(t[20 + i].parametro1, '1' + i);
    }
    const int32_t formatos[6][2] = {{0, -1}, {1, 2}, {3, 4}, {6, 7}, {8, -1}, {9, -1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t[29 + i].comando, 199 + i);
        EXPECT_EQ(t[29 + i].parametro1, formatos[i][0]);
        EXPECT_EQ(t[29 + i].parametro2, formatos[i][1]);
    }
    EXPECT_EQ(t[35].comando, 10);
    EXPECT_EQ(t[36].comando, 9);
    EXPECT_STREQ(t[37].etiqueta, "Teclear chat");
}

TEST(AtajosTeclado, VariosAtajosCorrenEnElOrdenDeLaTabla)
{
    Registro r;
    EXPECT_FALSE(ProcesaAtajos(nullptr, 0, r)) << "an empty list runs nothing";
    EXPECT_TRUE(r.corridos.empty());
    const int32_t pausaYGraba[] = {193, 190};
    EXPECT_TRUE(ProcesaAtajos(pausaYGraba, 2, r));
    EXPECT_EQ(r.corridos, (std::vector<int32_t>{ATAJO_GRABA_RAPIDA, ATAJO_PAUSA})) << "the quick save first";
    r.corridos.clear();
    const int32_t chat[] = {206, 57};
    EXPECT_FALSE(ProcesaAtajos(chat, 2, r)) << "a handler that does not run";
    EXPECT_EQ(r.corridos, std::vector<int32_t>{ATAJO_CHAT});
}

TEST(AtajosTeclado, LosFormatosDeEscritorioAlternan)
{
    const AtajoTeclado& uno = TablaAtajosTeclado[29];
    const AtajoTeclado& dos = TablaAtajosTeclado[30];
    int32_t actual = 5;
    actual = EligeFormatoEscritorio(dos, actual);
    EXPECT_EQ(actual, 1);
    actual = EligeFormatoEscritorio(dos, actual);
    EXPECT_EQ(actual, 2);
    actual = EligeFormatoEscritorio(dos, actual);
    EXPECT_EQ(actual, 1);
    EXPECT_EQ(EligeFormatoEscritorio(uno, 0), 0);
    EXPECT_EQ(EligeFormatoEscritorio(uno, 2), 0);
    EXPECT_EQ(EligeFormatoEscritorio(TablaAtajosTeclado[33], 8), 8) << "a key with one layout keeps it";
}

}  // namespace
