// A sentry's vision at night in the running demo world: the first guard, his scene taken for a
// night one, looks for the squad's category. The commando stands 150 units in front of him and
// is seen; crouched there he is not (by night a low body is seen only within the short band);
// under a lamp aimed at him, crouched as he is, he is seen again. What the guard's vision lists
// every tick, with the saved world's checksum at the end, is compared with a stored text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/Vista.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/ImagenReferencia.h"
#include "data/GrabaCarga.h"
#include "comun/MundoDemoGuardado.h"

namespace {

constexpr int32_t MODO_NOCHE = 1;
constexpr float DISTANCIA = 150.0f;
constexpr uint32_t CATEGORIA_ESCUADRA = 0x2;

class VistaNocheDemo : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        guardia = M().BuscaBicho("Guardia1");
        comando = M().BuscaBicho("Comando");
        ASSERT_NE(guardia, nullptr);
        ASSERT_NE(comando, nullptr);
        vista = guardia->GetVista();
        ASSERT_NE(vista, nullptr) << "the guard's definition names a vision";
        // His first tick, which sets what his vision looks for, has run.
        if (auto* s = dynamic_cast<ComporAlemanScript*>(guardia->GetCompor());
            s && s->bloque.estado == SOLDADO_RECIEN_ATADO)
            s_escena->Tick();
        // Only his vision runs here: the guard stops his round and does not act on what he sees.
        if (auto* soldado = dynamic_cast<ComporAlemanScript*>(guardia->GetCompor())) {
            soldado->bloque.estado = SOLDADO_DESVANECIDO;
            if (GestorMovimiento* g = soldado->GetGestorMovimiento()) g->Cancela();
        }
        escenario = M().Gestores().GetEscenarios()->GetEscenario(guardia->GetEscenario());
        ASSERT_NE(escenario, nullptr);
        escenario->modoLuz = Escenario::LUZ_NOCHE;
        M().Alumbrado().SetModoLuz(MODO_NOCHE);
        // The commando carries the squad's category (enemies recognise him), which the guard's
        // first tick made his vision look for.
        EXPECT_NE(comando->GetEstado(PALABRA_CRIATURA) & CATEGORIA_ESCUADRA, 0u);
        EXPECT_NE(vista->mascaraObjetivos & CATEGORIA_ESCUADRA, 0u);
        // The commando 150 units ahead of the guard, on the floor there: within the medium band of his
        // sight of 550 at night (a third of it), beyond the short band.
        const Vector3D& g = guardia->GetPosicion();
        const float a = UnidadesARadianes(int32_t(guardia->GetAngulo()));
        const float x = g.x + DISTANCIA * std::cos(a), y = g.y + DISTANCIA * std::sin(a);
        PoligonoMapa* suelo = guardia->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr);
        comando->SetPosicion({x, y, suelo->GetAlturaEn(x, y)}, suelo, guardia->GetAngulo());
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
    }
    void TearDown() override
    {
        if (luz) M().QuitaLuz(luz);
    }
    Mundo& M() { return s_escena->GetMundo(); }
    bool IsComandoVisto() const { return vista->IsBichoEnLista(comando); }
    // Ticks the world, noting what the guard's vision lists after each tick.
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            s_escena->Tick();
            ++tick;
            std::string linea =
                "tick " + std::to_string(tick) + " fst " + std::to_string(comando->GetEstadoFisico()) + ":";
            const ListaVistos& l = vista->GetBichosVistos();
            for (int32_t k = 0; k < l.GetCuenta(); ++k) {
                const Bicho* b = l[k].bicho.Get();
                linea += std::string(" ") + (b ? b->GetNombre() : "-") + "/" + std::to_string(l[k].vida) +
                         (l[k].cerca ? "c" : "");
            }
            registro += linea + "\n";
        }
    }

    Bicho* guardia = nullptr;
    Bicho* comando = nullptr;
    Vista* vista = nullptr;
    Escenario* escenario = nullptr;
    MotorPeaton* motor = nullptr;
    Luz* luz = nullptr;
    int32_t tick = 0;
    std::string registro;
};

TEST_F(VistaNocheDemo, ASentrySeesAStandingCommandoAt150ButNotCrouchedUnlessLit)
{
    Ticks(4);
    EXPECT_TRUE(IsComandoVisto()) << "standing, 150 units ahead, within the medium band at night";
    EXPECT_TRUE(comando->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO));

    EXPECT_FALSE(motor->PonPostura11());
    Ticks(24);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_AGACHADO);
    EXPECT_FALSE(IsComandoVisto()) << "crouched at 150: only the short band sees a low body at night";

    luz = M().CreaLuz("FOCO_VIGIA", false);
    ASSERT_NE(luz, nullptr);
    const Vector3D p = comando->GetPosicion();
    luz->SetPosicion(comando->GetEscenario(), {p.x, p.y, p.z + 300}, p, 100.0f);
    luz->Enciende(true);
    Ticks(4);
    EXPECT_TRUE(IsComandoVisto()) << "lit, crouched as he is";

    luz->Enciende(false);
    Ticks(6);
    EXPECT_FALSE(IsComandoVisto());

    // The saved world, vision included, gives the same checksum every run.
    registro += LineaSumaMundo(M());
    EXPECT_TRUE(referencia::ComparaTexto(registro, "Juego/Percepcion", "vista_noche_demo.txt"));
}

}  // namespace
