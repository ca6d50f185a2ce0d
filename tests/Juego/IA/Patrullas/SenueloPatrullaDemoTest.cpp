// The river patrol of the running demo mission and a decoy, as the player works it: the commando
// carries the decoy's remote; the decoy is laid on the patrol's road and switched on with the
// commando's order, through his decoy action, the remote and the decoy's noise. The patrol hears
// it three times, at three places: twice the sergeant searches and leaves it, the third time he
// kicks it (the decoy is then broken and silent); a fourth decoy is never heard. The squad is not
// recognised while the test runs, so that only the decoys call the patrol. Per tick the patrol's
// state, stimulus and decoy count, the sergeant's order and place and the decoy's two flags are
// written down; the text of the whole story, with the saved world's checksum, equals a stored
// reference, and a second run in a fresh world writes the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ConsultaPatrullero.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"

namespace {

// The patrol states of a decoy reaction, and the patrol's walk.
constexpr int32_t CORRE_AL_SENUELO = 28, TRATA_SENUELO = 31, PATRULLANDO = 8;

struct Historia {
    std::string texto;
    int32_t reacciones = 0;  // decoy reactions ended
    bool pateado = false;  // the sergeant's kick order seen
    bool roto = false;  // the decoy broken at the end
    bool cuartaOida = false;  // the fourth decoy started a reaction
};

class Cuento {
public:
    explicit Cuento(escena_demo::EscenaDemo& e) : escena(e), m(e.GetMundo())
    {
        comando = m.BuscaBicho("COMANDO");
        senuelo = m.BuscaBicho("Senuelo");
        Bicho* activador = m.BuscaBicho("ActivadorSenuelo");
        sargento = m.BuscaBicho("PATRULLA_RIO_S");
        listo = comando != nullptr && senuelo != nullptr && activador != nullptr && sargento != nullptr;
        if (!listo) return;
        ocultos.Oculta(m, {"COMANDO", "ESPIA", "RATERO", "BRUNDO"});
        comando->CogeObjeto(activador, 0, -1, -1);
    }

    // The decoy laid `adelante` units west of the sergeant (and `lado` north), switched on with the
    // commando's order; then ticks until the patrol has dealt with it (or `tope` ticks).
    bool Senuelo(float adelante, float lado, int32_t tope)
    {
        const Vector3D& s = sargento->GetPosicion();
        const float x = s.x - adelante, y = s.y + lado;
        PoligonoMapa* suelo = sargento->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        if (suelo == nullptr) return false;
        Ordena(V_DESACTIVA_SENUELO);
        senuelo->SetPosicion({x, y, suelo->GetAlturaEn(x, y)}, suelo, senuelo->GetAngulo());
        Apunta("decoy at %.0f %.0f\n", x, y);
        Ordena(V_ACTIVA_SENUELO);
        bool reacciono = false;
        for (int32_t t = 0; t < tope; ++t) {
            Tick();
            const prueba_patrulla::EstadoPatrulla p = prueba_patrulla::GetEstadoPatrulla(sargento);
            if (p.estado == CORRE_AL_SENUELO) reacciono = true;
            if (reacciono && p.estado == PATRULLANDO) return true;
        }
        return reacciono;
    }
    // Ticks with nothing new.
    void Espera(int32_t ticks)
    {
        for (int32_t t = 0; t < ticks; ++t) Tick();
    }
    void Ordena(int32_t tipo)
    {
        Orden orden;
        orden.SetTipo(tipo);
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    }
    void Tick()
    {
        escena.Tick();
        ++tick;
        const prueba_patrulla::EstadoPatrulla p = prueba_patrulla::GetEstadoPatrulla(sargento);
        const auto* banderas = static_cast<const uint8_t*>(senuelo->GetDatosTipo());
        const Vector3D& s = sargento->GetPosicion();
        Apunta("%d state %d stimulus %d decoys %d order %d sergeant %.2f %.2f decoy %d %d\n", tick, p.estado,
               p.estimulo, p.senuelos, p.orden, s.x, s.y, banderas != nullptr ? banderas[0] : -1,
               banderas != nullptr ? banderas[1] : -1);
        if (p.estado == TRATA_SENUELO && estadoAntes != TRATA_SENUELO) ++historia.reacciones;
        if (p.estado == TRATA_SENUELO && p.orden == 26) historia.pateado = true;
        estadoAntes = p.estado;
    }
    template <typename... T>
    void Apunta(const char* formato, T... valores)
    {
        char linea[192];
        std::snprintf(linea, sizeof linea, formato, valores...);
        historia.texto += linea;
    }

    escena_demo::EscenaDemo& escena;
    Mundo& m;
    Bicho* comando = nullptr;
    Bicho* senuelo = nullptr;
    Bicho* sargento = nullptr;
    bool listo = false;
    int32_t tick = 0;
    int32_t estadoAntes = -1;
    Historia historia;
    prueba::EscuadraOculta ocultos;
};

Historia Cuenta()
{
    escena_demo::EscenaDemo escena;
    EXPECT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Cuento c(escena);
    EXPECT_TRUE(c.listo);
    if (!c.listo) return {};
    c.Espera(5);
    // Three decoys on the road ahead, each at a new place; the squad regroups between them.
    EXPECT_TRUE(c.Senuelo(120.0f, 0.0f, 1500)) << c.historia.texto;
    EXPECT_TRUE(c.Senuelo(100.0f, 30.0f, 1500)) << c.historia.texto;
    EXPECT_TRUE(c.Senuelo(100.0f, -30.0f, 1500)) << c.historia.texto;
    const auto* banderas = static_cast<const uint8_t*>(c.senuelo->GetDatosTipo());
    c.historia.roto = banderas != nullptr && banderas[0] != 0;
    // Picked up whole again and laid elsewhere: it sounds, and the patrol does not come.
    c.senuelo->RecibeEvento(43, nullptr);
    c.historia.cuartaOida = c.Senuelo(100.0f, 0.0f, 300);
    c.historia.texto += LineaSumaMundo(c.m);
    return c.historia;
}

TEST(SenueloPatrullaDemo, ADecoyDrawsTheRiverPatrolThreeTimesAndTheThirdEndsWithAKick)
{
    const Historia primera = Cuenta();
    EXPECT_EQ(primera.reacciones, 3) << primera.texto;
    EXPECT_TRUE(primera.pateado) << "the third decoy is kicked";
    EXPECT_TRUE(primera.roto) << "and broken by the kick";
    EXPECT_FALSE(primera.cuartaOida) << "a fourth decoy is never heard";
    EXPECT_TRUE(referencia::ComparaTexto(primera.texto, "Juego/IA/Patrullas", "senuelo_patrulla_demo.txt"));
    const Historia segunda = Cuenta();
    EXPECT_EQ(segunda.texto, primera.texto) << "a second run tells the same story";
}

}  // namespace
