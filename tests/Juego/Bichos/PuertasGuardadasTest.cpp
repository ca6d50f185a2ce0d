// Every kind of door of the demo world saved in the middle of its move (the hinged door forced,
// the sector door closing, the sliding gate shutting), and a garage door's record half rolled up,
// loaded into a fresh behaviour of its class gives the bytes it came from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/ComporPuertaCorrediza.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(PuertasGuardadas, EachKindSavedMidMoveLoadsToTheSameBytes)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    struct Caso {
        const char* bicho;
        const char* clase;
        int32_t evento;
        int32_t ticks;
        std::function<bool(const Compor&)> enMovimiento;
    };
    const Caso casos[] = {
        {"PuertaCerrada", "ComporPuerta", ComporPuerta::EVENTO_FORZADA, 1,
         [](const Compor& c) {
             const int32_t e = static_cast<const ComporPuerta&>(c).GetEstado();
             return e == ComporPuerta::FORZANDOSE || e == ComporPuerta::GIRANDO;
         }},
        {"PuertaSector", "ComporPuertaSector", ComporPuertaSector::EVENTO_CIERRA, 4,
         [](const Compor& c) {
             return static_cast<const ComporPuertaSector&>(c).GetEstado() == ComporPuertaSector::CERRANDO;
         }},
        {"PortonCorredizo", "ComporPuertaCorrediza", ComporPuertaCorrediza::EVENTO_CIERRA, 6,
         [](const Compor& c) { return static_cast<const ComporPuertaCorrediza&>(c).IsMoviendo(); }},
    };
    GanchoGrabaMundo gancho(m);
    GanchoGrabaMundo::Instalado instalado(gancho);
    for (const Caso& c : casos) {
        Bicho* puerta = m.BuscaBicho(c.bicho);
        ASSERT_NE(puerta, nullptr) << c.bicho;
        Compor* compor = puerta->GetCompor();
        ASSERT_NE(compor, nullptr) << c.bicho;
        puerta->RecibeEvento(c.evento, nullptr);
        for (int32_t i = 0; i < c.ticks; ++i) compor->Actualiza();
        EXPECT_TRUE(c.enMovimiento(*compor)) << c.bicho;
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); });
        std::unique_ptr<Compor> cargada(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_NE(cargada, nullptr) << c.clase;
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada->Serializa(d, f); }, bytes, &todo),
                  0)
            << c.bicho;
        EXPECT_TRUE(todo) << c.bicho;
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada->Serializa(d, f); }), bytes)
            << c.bicho;
        cargada->QuitaDuenoBase();
        cargada.reset();
        // The loaded copy took the owner's kind data: the door gives it its own again.
        compor->PublicaTipo();
    }
    // The garage door's record, rolling up half way with one sprite shown.
    ComporPuertaGaraje garaje;
    ASSERT_EQ(garaje.InicializaDefecto(), 0);
    garaje.movimiento = ComporPuertaGaraje::SUBIENDO;
    garaje.sprites[0].presente = 1;
    garaje.sprites[0].vista = 2;
    garaje.sprites[0].ultimoDesplazamiento = 29;
    garaje.sprites[0].clipPendiente = -0x8000;
    garaje.desplazamientoMinimo = 10;
    garaje.desplazamientoMaximo = 50;
    garaje.desplazamiento = 30;
    garaje.abierta = 1;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return garaje.Serializa(d, f); });
    ComporPuertaGaraje cargada;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
}

}  // namespace
