// The demo mission played with the mouse, end to end, headless: a recording of mouse events (a
// pointer move and a right click on the commando, a click on the floor, a double click further
// on, a right click) goes to the mission as the input manager hands it over; the viewer picks what
// lies under the pointer, the in-game interface selects the commando and its panel's cursor action
// turns the clicks into go-to orders, and the commando's behaviour walks, runs and stops him. His position per tick
// is compared with a stored text, the frame at the end with a stored picture, and the recording
// played twice ends with the same world checksum.
//
// The window program plays the same recording (tests/escena/raton_comando.rec) and must end on
// the same picture. BRDL_REGENERA_REFERENCIAS=1 rewrites the references.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "base/ChecksumXOR.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"
#include "utils/EventoInput.h"
#include "utils/ServiciosVentanas.h"

namespace {

constexpr int32_t kAncho = 320, kAlto = 240;

// One recorded event: the tick before which it arrives, its type and the pointer position.
struct EventoGrabado {
    int32_t tick;
    int32_t tipo;
    int32_t x, y;
};

// The pointer as the application would report it: where the last event put it, nowhere before.
class RatonPrueba : public ServiciosVentanas {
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

// The framing of the mouse run: the commando on the grass in the lower part of the picture, the
// bridge's deck above him.
constexpr escena_demo::Encuadre kEncuadre{0, 1, 490.0f, 215.0f, 1.0f};
constexpr int32_t kTicks = 150;

// The recording: a move onto the commando and a right click on him; a move and a click on the road
// (walk there); a move and a double click on the bridge's deck (run there); a right click (stop).
constexpr EventoGrabado kGrabacion[] = {
    {1, EVT_RATON_MOVIDO, 112, 210},    {3, EVT_DERECHO_PULSADO, 112, 210},   {3, EVT_DERECHO_SOLTADO, 112, 210},
    {5, EVT_RATON_MOVIDO, 222, 107},    {7, EVT_IZQUIERDO_PULSADO, 222, 107}, {7, EVT_IZQUIERDO_SOLTADO, 222, 107},
    {40, EVT_RATON_MOVIDO, 172, 20},    {42, EVT_IZQUIERDO_PULSADO, 172, 20}, {42, EVT_IZQUIERDO_SOLTADO, 172, 20},
    {43, EVT_IZQUIERDO_DOBLE, 172, 20}, {43, EVT_IZQUIERDO_SOLTADO, 172, 20}, {50, EVT_DERECHO_PULSADO, 172, 20},
    {50, EVT_DERECHO_SOLTADO, 172, 20},
};

class EscenaDemoRaton : public ::testing::Test {
protected:
    void SetUp() override
    {
        anteriores = g_ServiciosVentanas;
        g_ServiciosVentanas = &raton;
        ASSERT_EQ(CreaAccionesCursor(), 0);
    }
    void TearDown() override
    {
        LiberaAccionesCursor();
        g_ServiciosVentanas = anteriores;
    }

    // Plays the recording over a freshly loaded mission for the ticks: the events of each tick
    // reach the mission before it advances and draws. The commando's place per tick is written down.
    void Juega(escena_demo::EscenaDemo& escena, std::ostringstream& recorrido, prueba::LienzoPrueba& lienzo)
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
        Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        for (int32_t tick = 1; tick <= kTicks; ++tick) {
            for (const EventoGrabado& e : kGrabacion) {
                if (e.tick != tick) continue;
                raton.x = e.x;
                raton.y = e.y;
                raton.hayPosicion = true;
                EventoInput evento;
                evento.tipo = e.tipo;
                evento.param1 = e.x;
                evento.param2 = e.y;
                escena.ProcesaRaton(evento);
            }
            escena.Tick();
            lienzo.Llena(0);
            escena.Pinta(lienzo.lienzo);
            const Vector3D& p = comando->GetPosicion();
            posiciones.push_back(p);
            char linea[96];
            std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f %d\n", tick, double(p.x), double(p.y), double(p.z),
                          comando->GetEstadoFisico());
            recorrido << linea;
        }
    }
    uint64_t Suma(Mundo& m)
    {
        std::vector<uint8_t> todo = GrabaMundo(m);
        uint32_t x = 0, y = 0;
        ChecksumXOR(todo.data(), todo.size(), x, y, false);
        return (uint64_t(x) << 32) | y;
    }

    // The distance the commando covered from one tick to the next (ticks counted from 1).
    float Paso(int32_t tick) const
    {
        const Vector3D& a = posiciones[size_t(tick - 2)];
        const Vector3D& b = posiciones[size_t(tick - 1)];
        return std::hypot(b.x - a.x, b.y - a.y);
    }

    RatonPrueba raton;
    ServiciosVentanas* anteriores = nullptr;
    std::vector<Vector3D> posiciones;
};

TEST_F(EscenaDemoRaton, UnClicSeleccionaAlComandoOtroLoLlevaUnDobleLoHaceCorrerYElDerechoLoPara)
{
    std::ostringstream primero, segundo;
    uint64_t sumaPrimera = 0;
    {
        escena_demo::EscenaDemo escena;
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        Juega(escena, primero, lienzo);
        ASSERT_FALSE(HasFatalFailure());
        Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
        SupraInterfaz* interfaz = GetInterfazMision();
        ASSERT_NE(interfaz, nullptr);
        ASSERT_NE(interfaz->GetSubInterfazActual(), nullptr);
        EXPECT_EQ(interfaz->GetSubInterfazActual()->GetBicho(), comando) << "the right click on him selected him";
        // Still until the click on the floor; walking to it; running after the double click; stopped
        // by the right click short of the double click's point, and staying there.
        ASSERT_EQ(posiciones.size(), size_t(kTicks));
        EXPECT_EQ(Paso(6), 0.0f) << "selecting him sends him nowhere";
        EXPECT_GT(Paso(20), 1.0f) << "the click on the road walks him";
        EXPECT_GT(Paso(48), 1.5f * Paso(20)) << "the double click runs him";
        EXPECT_EQ(Paso(kTicks), 0.0f) << "the right click stopped him";
        EXPECT_LT(comando->GetPosicion().y, posiciones[size_t(kTicks) - 1].y + 1.0f);
        EXPECT_LT(comando->GetPosicion().y, 1150.0f) << "short of the double click's point";
        EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Mundo", "escena_demo_raton.bmp"));
        sumaPrimera = Suma(escena.GetMundo());
    }
    EXPECT_TRUE(referencia::ComparaTexto(primero.str(), "Juego/Mundo", "escena_demo_raton.txt"));
    {
        escena_demo::EscenaDemo escena;
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        posiciones.clear();
        Juega(escena, segundo, lienzo);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Suma(escena.GetMundo()), sumaPrimera) << "the recording played again ends in the same world";
    }
    EXPECT_EQ(segundo.str(), primero.str());
}

}  // namespace
