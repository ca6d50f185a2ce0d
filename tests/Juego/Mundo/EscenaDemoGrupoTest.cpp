// Two characters of the squad commanded together in the running demo mission, through the game's
// mouse interface: the box selection's entry selects the commando and a second squad member (a
// guard of the demo put in the roster, whose behaviour only writes down the orders it gets), and
// a click on the road reaches the group walk of the multiple-selection table, which sends each of
// them to his own place of a two-man formation; a right click stops them both.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "comun/EscenaDemo.h"
#include "utils/EventoInput.h"
#include "utils/ServiciosVentanas.h"

namespace {

constexpr int32_t kAncho = 320, kAlto = 240;

// The pointer where the last event put it.
class RatonGrupo : public ServiciosVentanas {
public:
    bool GetPosicionRaton(int32_t& px, int32_t& py) override
    {
        px = x;
        py = y;
        return hayPosicion;
    }
    void CapturaRaton() override {}
    void LiberaCapturaRaton() override {}
    void SetCursorVisible(bool) override {}
    bool IsReproduciendo() override { return true; }
    int32_t GetTipoPantalla() override { return -1; }
    const FuenteVentana* GetFuenteAyuda() override { return nullptr; }
    const FuenteVentana* GetFuentePregunta() override { return nullptr; }
    int32_t x = 0, y = 0;
    bool hayPosicion = false;
};

// A behaviour that keeps the orders it is given and does nothing else.
class ComporOrdenes : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == DespachadorOrdenes::MENSAJE_ORDEN) recibidas.push_back(*static_cast<const Orden*>(parametro));
    }
    std::vector<Orden> recibidas;
};

// The behaviour of a bicho replaced for as long as it lives.
class CambioCompor {
public:
    CambioCompor(Bicho* b, Compor* c) : bicho(b), propio(b->SueltaCompor()) { b->PonCompor(c); }
    ~CambioCompor()
    {
        bicho->SueltaCompor();
        bicho->PonCompor(propio);
    }
    CambioCompor(const CambioCompor&) = delete;
    CambioCompor& operator=(const CambioCompor&) = delete;

private:
    Bicho* bicho;
    Compor* propio;
};

// The framing and the road point of the single-character mouse run.
constexpr escena_demo::Encuadre kEncuadre{0, 1, 490.0f, 215.0f, 1.0f};
constexpr int32_t kXCarretera = 222, kYCarretera = 107;

Bicho* s_segundo = nullptr;

class EscenaDemoGrupo : public ::testing::Test {
protected:
    void SetUp() override
    {
        anteriores = g_ServiciosVentanas;
        g_ServiciosVentanas = &raton;
        ASSERT_EQ(CreaAccionesCursor(), 0);
        ASSERT_EQ(CreaAccionesAuxiliares(), 0);
    }
    void TearDown() override
    {
        LiberaAccionesAuxiliares();
        LiberaAccionesCursor();
        g_ServiciosVentanas = anteriores;
        s_segundo = nullptr;
    }

    // One mouse event as the input manager hands it to the mission.
    void Raton(escena_demo::EscenaDemo& escena, int32_t tipo, int32_t x, int32_t y)
    {
        raton.x = x;
        raton.y = y;
        raton.hayPosicion = true;
        EventoInput evento;
        evento.tipo = tipo;
        evento.param1 = x;
        evento.param2 = y;
        escena.ProcesaRaton(evento);
    }
    void Avanza(escena_demo::EscenaDemo& escena, int32_t ticks)
    {
        for (int32_t i = 0; i < ticks; ++i) {
            escena.Tick();
            lienzo.Llena(0);
            escena.Pinta(lienzo.lienzo);
        }
    }

    RatonGrupo raton;
    ServiciosVentanas* anteriores = nullptr;
    prueba::LienzoPrueba lienzo{kAncho, kAlto};
};

TEST_F(EscenaDemoGrupo, AClickOnTheRoadSendsBothSelectedCharactersToTheirFormationPlaces)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    s_segundo = escena.GetMundo().BuscaBicho("Guardia1");
    ASSERT_TRUE(comando && s_segundo);
    RellenaPlantilla([](const char* nombre, int32_t) {
        return std::strcmp(nombre, "FRANCOTIRADOR") == 0 ? s_segundo : g_Mundo->BuscaBicho(nombre);
    });
    ASSERT_EQ(GetIdentidadBicho(s_segundo), ALIADO_FRANCOTIRADOR);
    ComporOrdenes ordenes;
    CambioCompor cambio(s_segundo, &ordenes);
    Avanza(escena, 2);

    ASSERT_NE(g_InterfazRaton, nullptr);
    g_InterfazRaton->SeleccionaBichos({comando, s_segundo});
    SupraInterfaz* interfaz = GetInterfazMision();
    ASSERT_NE(interfaz, nullptr);
    ASSERT_NE(GetPanelMultipleMision(), nullptr) << "the box selected both into the multiple panel";

    const Vector3D inicio = comando->GetPosicion();
    Raton(escena, EVT_RATON_MOVIDO, kXCarretera, kYCarretera);
    Avanza(escena, 1);
    Raton(escena, EVT_IZQUIERDO_PULSADO, kXCarretera, kYCarretera);
    Raton(escena, EVT_IZQUIERDO_SOLTADO, kXCarretera, kYCarretera);

    // The second character's place came with his order; the commando walks to his own.
    ASSERT_EQ(ordenes.recibidas.size(), 1u);
    ASSERT_EQ(ordenes.recibidas[0].tipo, V_VETE_A_PUNTO);
    const PosMundo suyo = ordenes.recibidas[0].Get<ParametrosPunto>()->pos;
    EXPECT_NE(suyo.poligono, nullptr);
    Avanza(escena, 120);
    const Vector3D fin = comando->GetPosicion();
    EXPECT_GT(std::hypot(fin.x - inicio.x, fin.y - inicio.y), 50.0f) << "the group click walked the commando";
    // Two men stand 32 apart across the clicked point.
    EXPECT_NEAR(std::fabs(fin.x - suyo.x), 32.0f, 3.0f);
    EXPECT_NEAR(fin.y, suyo.y, 3.0f);
    EXPECT_NE(GetPanelMultipleMision(), nullptr) << "a click on the floor keeps the group";

    // The group's right click stops both.
    Raton(escena, EVT_DERECHO_PULSADO, kXCarretera, kYCarretera);
    Raton(escena, EVT_DERECHO_SOLTADO, kXCarretera, kYCarretera);
    ASSERT_EQ(ordenes.recibidas.size(), 2u);
    EXPECT_EQ(ordenes.recibidas[1].tipo, V_DEJA_DE_IR);
}

}  // namespace
