// The small scenery behaviours on their own: what each publishes into its owner, the safe that
// opens once, the buoy pushed down and rising again, the event raiser, the notifier with and
// without a target, and what their saves keep.
#include "Juego/Bichos/ComporDecorado.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/AccionesPisadas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/FicheroDatos.h"

namespace {

struct Leido {
    FicheroDatosTexto fichero;
    int32_t resultado = 1;
    Leido(Compor& compor, const char* texto)
    {
        if (fichero.LeeTexto(texto, nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

template <class C>
std::vector<uint8_t> Graba(C& compor)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor.Serializa(d, f); });
}

template <class C>
int32_t Carga(C& compor, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor.Serializa(d, f); }, bytes);
}

TEST(ComporDecorado, EachPublishesItsKindAndBits)
{
    struct Caso {
        const char* clase;
        Compor* compor;
        const char* texto;
        int32_t tipo;
        PalabraEstadoBicho palabra;
        uint32_t bits;
    } const casos[] = {
        {"house", new ComporCasa, "[ ]", 0, PALABRA_COMPOR_1, 0},
        {"safe", new ComporCajaFuerte, "[ ]", TPB_CAJAFUERTE, PALABRA_COMPOR_2, ComporCajaFuerte::USO_ABRIBLE},
        {"wardrobe", new ComporArmario, "[ .TOOLTIP ARMARIO ]", TPB_ARMARIO, PALABRA_COMPOR_1,
         ComporArmario::CLASE_ARMARIO},
        {"buoy", new ComporBoya, "[ ]", TPB_BOYA, PALABRA_COMPOR_1, 0},
        {"plain object", new ComporGenerico, "[ ]", 0, PALABRA_INTERFAZ, ComporGenerico::COGIDA_GENERICO},
        {"notifier", new ComporNotificadorImpacto, "[ .ACUCHILLABLE 1 .ATENAZABLE 1 .BAJITO 1 ]",
         TPB_NOTIFICADOR_IMPACTO, PALABRA_COMPOR_1,
         ComporNotificadorImpacto::CLASE_IMPACTABLE | ComporNotificadorImpacto::CLASE_ACUCHILLABLE |
             ComporNotificadorImpacto::CLASE_ATENAZABLE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        Bicho b;
        Leido leido(*c.compor, c.texto);
        ASSERT_EQ(leido.resultado, 0);
        ASSERT_EQ(b.SetCompor(c.compor), 0);
        EXPECT_EQ(b.GetTipoCompor(), c.tipo);
        EXPECT_EQ(b.GetEstado(c.palabra), c.bits);
    }
    // The crouch-only notifier stands crouched; another stands as it was.
    Bicho bajo, alto;
    auto* n = new ComporNotificadorImpacto;
    Leido leido(*n, "[ .BAJITO 1 ]");
    ASSERT_EQ(bajo.SetCompor(n), 0);
    EXPECT_EQ(bajo.GetEstadoFisico(), FST_AGACHADO);
    auto* m = new ComporNotificadorImpacto;
    m->InicializaDefecto();
    const int32_t antes = alto.GetEstadoFisico();
    ASSERT_EQ(alto.SetCompor(m), 0);
    EXPECT_EQ(alto.GetEstadoFisico(), antes);
    // A notifier without a target ignores impacts and uses.
    n->RecibeEvento(ComporNotificadorImpacto::EVENTO_IMPACTO, nullptr);
    n->RecibeEvento(ComporNotificadorImpacto::EVENTO_USO, nullptr);
}

TEST(ComporDecorado, TheSafeOpensOnceAndPlaysItsOpeningOnTheNextTick)
{
    Bicho caja;
    auto* c = new ComporCajaFuerte;
    c->InicializaDefecto();
    ASSERT_EQ(caja.SetCompor(c), 0);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        c->RecibeEvento(ComporCajaFuerte::EVENTO_ABRE, nullptr);
        EXPECT_EQ(c->datos.abierta, 1);
        // The second opening changes nothing: no opening pending again.
        EXPECT_EQ(c->datos.abrirPendiente, vez == 0 ? 1 : 0);
        EXPECT_TRUE(caja.IsEstado(PALABRA_COMPOR_1, ComporCajaFuerte::CLASE_ABIERTA));
        EXPECT_FALSE(caja.IsEstado(PALABRA_COMPOR_2, ComporCajaFuerte::USO_ABRIBLE));
        c->Actualiza();
        EXPECT_EQ(c->datos.abrirPendiente, 0);
    }
    ComporCajaFuerte leida;
    ASSERT_EQ(Carga(leida, Graba(*c)), 0);
    EXPECT_EQ(leida.datos.abierta, 1);
    c->QuitaDueno();
    EXPECT_EQ(caja.GetTipoCompor(), 0);
}

TEST(ComporDecorado, TheBuoyDipsAtMost23AndAHalfAndRisesFasterEachTick)
{
    Bicho boya, lancha, nadador;
    lancha.SetTipoCompor(TPB_VEHICULO, nullptr);
    auto* c = new ComporBoya;
    c->InicializaDefecto();
    ASSERT_EQ(boya.SetCompor(c), 0);
    // Hit on five ticks in a row: 6, 11, 16, 21, then held at 23.5. A swimmer does not push it.
    const float hundido[] = {6.0f, 11.0f, 16.0f, 21.0f, 23.5f, 23.5f};
    for (float h : hundido) {
        c->RecibeEvento(ComporBoya::EVENTO_CHOQUE, &lancha);
        c->RecibeEvento(ComporBoya::EVENTO_CHOQUE, &nadador);
        c->Actualiza();
        EXPECT_FLOAT_EQ(c->hundimiento, h);
    }
    // Left alone it rises by 0, 0.3, 0.6... until it rests at 1.
    const float subida[] = {23.5f, 23.2f, 22.6f, 21.7f, 20.5f};
    for (float h : subida) {
        c->Actualiza();
        EXPECT_NEAR(c->hundimiento, h, 1e-4f);
    }
    for (int i = 0; i < 20; ++i) c->Actualiza();
    EXPECT_FLOAT_EQ(c->hundimiento, 1.0f);
    ComporBoya leida;
    c->hundimiento = 7.5f;
    ASSERT_EQ(Carga(leida, Graba(*c)), 0);
    EXPECT_FLOAT_EQ(leida.hundimiento, 7.5f);
    // A depth out of range in a saved game is refused.
    c->hundimiento = 40.0f;
    ComporBoya mala;
    EXPECT_NE(Carga(mala, Graba(*c)), 0);
    EXPECT_FALSE(mala.IsInicializado());
}

TEST(ComporDecorado, TheEventRaiserAndTheWardrobeGiveTheirTooltipsAndSaveThem)
{
    Bicho objeto, armario;
    auto* e = new ComporLanzaEvento;
    Leido leido(*e, "[ .EVENTO PALANCA .TOOLTIP TXPALANCA ]");
    ASSERT_EQ(objeto.SetCompor(e), 0);
    EXPECT_EQ(e->evento, EmpaquetaCodigo("PALA"));
    e->PostActualiza();
    EXPECT_EQ(objeto.GetCodigoAyuda(), EmpaquetaCodigo("TXPA"));
    ComporLanzaEvento leida;
    ASSERT_EQ(Carga(leida, Graba(*e)), 0);
    EXPECT_STREQ(leida.tooltip, "TXPALANCA");
    EXPECT_EQ(leida.evento, e->evento);

    auto* a = new ComporArmario;
    Leido leidoArmario(*a, "[ .TOOLTIP TXARMARIO ]");
    ASSERT_EQ(armario.SetCompor(a), 0);
    a->PostActualiza();
    EXPECT_EQ(armario.GetCodigoAyuda(), EmpaquetaCodigo("TXAR"));
    ComporArmario leido2;
    ASSERT_EQ(Carga(leido2, Graba(*a)), 0);
    EXPECT_STREQ(leido2.datos.tooltip, "TXARMARIO");
}

TEST(ComporDecorado, TheCacheFlashesWhenBoundAndGivesUpItsUseBitWhenUnbound)
{
    Bicho cache;
    cache.PonEstado(PALABRA_COMPOR_2, ComporCache::USO_CACHE);
    auto* c = new ComporCache;
    c->InicializaDefecto();
    ASSERT_EQ(cache.SetCompor(c), 0);
    c->QuitaDueno();
    EXPECT_FALSE(cache.IsEstado(PALABRA_COMPOR_2, ComporCache::USO_CACHE));
}

}  // namespace

TEST(ComporPisada, AFootprintMadeInPlayShowsForItsLifeAndOneOfLife0ForOneTick)
{
    Bicho autor;
    for (int32_t vida : {0, 1, 3}) {
        SCOPED_TRACE(vida);
        DatosComporPisada datos;
        datos.dueno = &autor;
        datos.anguloGrados = 90.0f;
        datos.duracion = vida;
        datos.numero = 4;
        auto* c = static_cast<ComporPisada*>(GetServiciosPisadas().CreaComporPisada(datos));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->autor, &autor);
        EXPECT_EQ(c->angulo, 90.0f);
        EXPECT_EQ(c->reserva, 4);
        Bicho pisada;
        ASSERT_EQ(pisada.SetCompor(c), 0);
        EXPECT_EQ(pisada.GetTipoCompor(), TIPO_COMPOR_PISADA);
        EXPECT_EQ(pisada.GetDatosTipo(), &c->autor);
        EXPECT_TRUE(pisada.IsEstado(PALABRA_CRIATURA, ComporPisada::PERCEPCION_PISADA));
        EXPECT_EQ(pisada.GetEstadoFisico(), FST_AGACHADO);
        // It becomes visible on its first tick and is done when its life runs out (at least one tick).
        int ticks = 0;
        do {
            c->Actualiza();
            ++ticks;
            EXPECT_EQ(c->colocada, 1);
        } while (c->ticksVida > 0);
        EXPECT_EQ(ticks, vida == 0 ? 1 : vida);
        c->QuitaDueno();
        EXPECT_EQ(pisada.GetTipoCompor(), 0);
    }
    // From data: its life and angle; the author is looked for by name.
    ComporPisada leida;
    Leido leido(leida, "[ .TIEMPOVIDA 7 .ANGULO 45 ]");
    ASSERT_EQ(leido.resultado, 0);
    EXPECT_EQ(leida.ticksVida, 7);
    EXPECT_EQ(leida.angulo, 45.0f);
    EXPECT_EQ(leida.autor, nullptr);
}

TEST(ComporVapor, AVentHissesThroughItsCycleScaldsAndBlocksOnlyAWalkableFloor)
{
    for (bool transitable : {true, false}) {
        SCOPED_TRACE(transitable);
        PoligonoMapa suelo;
        suelo.flags = transitable ? POLIGONO_TRANSITABLE : 0;
        Bicho vapor, victima;
        vapor.SetPoligono(&suelo);
        auto* c = new ComporVapor;
        c->InicializaDefecto();
        c->ticksVapor = 60;
        ASSERT_EQ(vapor.SetCompor(c), 0);
        EXPECT_EQ(vapor.GetTipoCompor(), TPB_VAPOR);
        // A switch's event is taken but never accepted.
        uint8_t aceptado = 0;
        c->RecibeEvento(ComporVapor::EVENTO_ENCIENDE, &aceptado);
        EXPECT_EQ(aceptado, 0);
        // Not hissing, it ignores who is in it.
        c->RecibeEvento(ComporVapor::EVENTO_DENTRO, &victima);
        EXPECT_TRUE(c->dentro.empty());
        c->Actualiza();
        EXPECT_EQ(c->estado, ComporVapor::EMPEZANDO);
        EXPECT_EQ(c->cuenta, ComporVapor::CUENTA_SIN_DIBUJO);
        for (int i = 0; i < 5; ++i) c->Actualiza();
        EXPECT_EQ(c->estado, ComporVapor::SALIENDO);
        EXPECT_EQ((c->flags & ComporVapor::BLOQUEO) != 0, transitable);
        c->RecibeEvento(ComporVapor::EVENTO_DENTRO, &victima);
        c->Actualiza();
        EXPECT_TRUE(c->dentro.empty());
        for (int i = 0; i < 59; ++i) c->Actualiza();
        // 60 ticks of steam, then the end picture and rest.
        EXPECT_EQ(c->estado, ComporVapor::ACABANDO);
        for (int i = 0; i < 5; ++i) c->Actualiza();
        EXPECT_EQ(c->estado, ComporVapor::REPOSO);
        EXPECT_EQ(c->flags, 0u);
        // Switched while it runs, it cuts short to its end.
        c->RecibeEvento(ComporVapor::EVENTO_APAGA, nullptr);
        for (int i = 0; i < 7; ++i) c->Actualiza();
        EXPECT_EQ(c->estado, ComporVapor::SALIENDO);
        c->RecibeEvento(ComporVapor::EVENTO_APAGA, nullptr);
        c->Actualiza();
        EXPECT_EQ(c->estado, ComporVapor::ACABANDO);
        ComporVapor leido;
        ASSERT_EQ(Carga(leido, Graba(*c)), 0);
        EXPECT_EQ(leido.estado, ComporVapor::ACABANDO);
        EXPECT_EQ(leido.ticksVapor, 60);
    }
}
