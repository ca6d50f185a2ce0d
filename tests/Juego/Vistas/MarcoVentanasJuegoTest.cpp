// The frame of the in-game information windows passes its buttons' reports on unchanged.
#include "Juego/Vistas/V_MarcoVentanasJuego.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Receptor : ReceptorBotonesVentanasJuego {
    struct Llamada {
        V_Ventana* emisor;
        int32_t codigo, extra;
    };
    std::vector<Llamada> llamadas;
    void ProcesaBoton(V_Ventana* emisor, int32_t codigo, int32_t extra) override
    {
        llamadas.push_back({emisor, codigo, extra});
    }
};

TEST(MarcoVentanasJuegoTest, PasaLosAvisosDeSusBotones)
{
    V_MarcoVentanasJuego marco;
    V_Ventana boton;
    // With no information windows set up the report is dropped.
    PonReceptorVentanasJuego(nullptr);
    marco.Comando(&boton, 1, 0);
    Receptor receptor;
    PonReceptorVentanasJuego(&receptor);
    marco.Comando(&boton, 1, 0);
    marco.Comando(&boton, 2, 0);  // a right click goes on unchanged too
    marco.Comando(&boton, -7, 12345);
    PonReceptorVentanasJuego(nullptr);
    marco.Comando(&boton, 1, 0);
    ASSERT_EQ(receptor.llamadas.size(), 3u);
    const int32_t esperados[3][2] = {{1, 0}, {2, 0}, {-7, 12345}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(receptor.llamadas[i].emisor, &boton);
        EXPECT_EQ(receptor.llamadas[i].codigo, esperados[i][0]);
        EXPECT_EQ(receptor.llamadas[i].extra, esperados[i][1]);
    }
}

}  // namespace
